#pragma once
// A fake clock for watching a hold: it moves one millisecond at every reading, and its
// busy waits spin as the system's do, so each keep-alive call is seen at the fake time
// at which it came, and told apart from those made outside a busy wait.
#include <algorithm>
#include <cstdint>

#include "platform/tick_clock.h"

namespace koldrix::test {

class HoldClock final : public TickClock {
 public:
  uint32_t TickCount() override { return ++now_; }

  void BusyWait(uint32_t ms) override {
    waiting_ = true;
    TickClock::BusyWait(ms);
    waiting_ = false;
  }

  void KeepAlive() override {
    ++(waiting_ ? callsInWaits : callsOutsideWaits);
    if (seen_) longestGap = std::max(longestGap, now_ - last_);
    seen_ = true;
    last_ = now_;
  }

  uint32_t Now() const { return now_; }

  uint64_t callsInWaits = 0;
  uint64_t callsOutsideWaits = 0;
  uint32_t longestGap = 0;  // fake milliseconds between two keep-alive calls

 private:
  uint32_t now_ = 0;
  uint32_t last_ = 0;
  bool seen_ = false;
  bool waiting_ = false;
};

}  // namespace koldrix::test
