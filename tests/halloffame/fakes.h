#pragma once
// Stand-ins for the game and the user that the hall-of-fame tests share, with the
// real files and the faulting save of the floors below.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files.h"
#include "game_code_printers.h"
#include "halloffame/ports.h"
#include "save_fakes.h"

namespace koldrix::testing {

class FakeHofGame final : public HofGamePort {
 public:
  uint8_t MoveCount() const override { return moveCount; }
  uint8_t Level() const override { return level; }
  uint8_t Strategy() const override { return strategy; }
  FameCode FameMark() const override { return fameMark; }
  void SetFameMark(FameCode mark) override {
    fameMark = mark;
    markHistory.push_back(mark);
  }

  uint8_t moveCount = 0;
  uint8_t level = 2;
  uint8_t strategy = 0;
  FameCode fameMark = FameCode::Barred;
  std::vector<FameCode> markHistory;
};

class RecordingHofMessages final : public HofMessageSink {
 public:
  void ShowMessage(std::string_view text) override { shown.emplace_back(text); }
  std::vector<std::string> shown;
};

}  // namespace koldrix::testing
