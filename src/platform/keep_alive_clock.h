#pragma once
// A clock that keeps the windows answering while the game holds the thread. Time
// comes from another clock; each keep-alive call reads it and, once `interval`
// milliseconds have passed since the last time, runs the pump (which serves the
// window system once). Plain C++: the pump is handed in, so tests can count it
// against a fake clock.
#include <cstdint>
#include <functional>

#include "platform/tick_clock.h"

namespace koldrix {

// Pings of a window manager are answered within this many milliseconds of hold,
// plus the time of one pump; desktops wait seconds before they call a window
// "not responding".
inline constexpr uint32_t kKeepAliveInterval = 40;
// While a screen reader listens: it asks the window many questions for each thing it
// speaks, and each waits for a pump, so that "computer zoekt" would come after the
// computer's move.
inline constexpr uint32_t kKeepAliveIntervalForReaders = 5;

class KeepAliveClock final : public TickClock {
 public:
  KeepAliveClock(TickClock& time, std::function<void()> pump, uint32_t interval = kKeepAliveInterval);

  uint32_t TickCount() override { return time_.TickCount(); }
  void KeepAlive() override;
  void SetInterval(uint32_t interval) { interval_ = interval; }

 private:
  TickClock& time_;
  std::function<void()> pump_;
  uint32_t interval_;
  uint32_t lastPump_;
  bool pumping_ = false;
};

}  // namespace koldrix
