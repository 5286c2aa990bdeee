#pragma once
// A timer as the game logic drives it: an interval and an enabled switch. Whoever
// owns the timer calls the logic's tick handler when it fires. Plain C++: the window
// binds it to a Qt timer, tests to a fake that fires when the test advances time.
#include <cstdint>

namespace koldrix {

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(uint32_t ms) = 0;
  virtual uint32_t Interval() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

}  // namespace koldrix
