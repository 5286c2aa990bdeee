#pragma once
// The narrow ways in and out of the hall of fame: the game's record and mark, today's
// date, and the two messages about the file. The program binds the first to the game
// (app/game_hof_port.h), the window the messages to a modal message box; tests bind
// them to fakes.
#include <cstdint>
#include <string_view>

#include "game/game_codes.h"

namespace koldrix {

class HofGamePort {
 public:
  virtual ~HofGamePort() = default;
  virtual uint8_t MoveCount() const = 0;  // discs on the board once the player has won
  virtual uint8_t Level() const = 0;      // 1..8
  virtual uint8_t Strategy() const = 0;   // 0..7
  virtual FameCode FameMark() const = 0;
  virtual void SetFameMark(FameCode mark) = 0;
};

// Today's local date as a whole number of days since 30 December 1899.
class HofCalendar {
 public:
  virtual ~HofCalendar() = default;
  virtual int32_t Today() const = 0;
};

class FixedHofCalendar final : public HofCalendar {
 public:
  explicit FixedHofCalendar(int32_t day) : day_(day) {}
  int32_t Today() const override { return day_; }
  void Set(int32_t day) { day_ = day; }

 private:
  int32_t day_;
};

inline constexpr std::string_view kHofReadFailure = "kan ere-galerij niet lezen";
inline constexpr std::string_view kHofWriteFailure = "kan ere-galerij niet schrijven";

// Shows a message and returns once the user has dismissed it.
class HofMessageSink {
 public:
  virtual ~HofMessageSink() = default;
  virtual void ShowMessage(std::string_view text) = 0;
};

}  // namespace koldrix
