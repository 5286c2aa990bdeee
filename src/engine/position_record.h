#pragma once
// A game record made of a Position and the settings, for the analyser, the bench
// and the tests: the engine reads it as it reads the game's own record.
#include <cstdint>

#include "engine/engine_ports.h"
#include "engine/position.h"

namespace koldrix {

class PositionRecord final : public GameRecordView {
 public:
  PositionRecord() { SetPosition(Position()); }
  explicit PositionRecord(const Position& position) { SetPosition(position); }

  // The computer is to move next: the move in progress is one more than the discs
  // dropped, and the first mover is whoever makes the move counts come out so.
  void SetPosition(const Position& position) {
    board = position;
    move_count = static_cast<uint8_t>(position.MoveCount() + 1);
    first_mover = position.MoveCount() % 2 == 0 ? 1 : 0;
  }

  Position Board() const override { return board; }
  uint8_t MoveCount() const override { return move_count; }
  uint8_t Level() const override { return level; }
  uint8_t Strategy() const override { return strategy; }
  int FirstMover() const override { return first_mover; }
  bool AnalysisDown() const override { return analysis; }

  Position board;
  uint8_t move_count = 1;
  uint8_t level = 2;
  uint8_t strategy = 0;
  int first_mover = 1;
  bool analysis = false;
};

}  // namespace koldrix
