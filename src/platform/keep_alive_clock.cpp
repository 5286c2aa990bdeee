#include "platform/keep_alive_clock.h"

#include <utility>

namespace koldrix {

KeepAliveClock::KeepAliveClock(TickClock& time, std::function<void()> pump, uint32_t interval)
    : time_(time), pump_(std::move(pump)), interval_(interval), lastPump_(time.TickCount()) {}

void KeepAliveClock::KeepAlive() {
  if (pumping_ || !pump_) return;  // a pump runs no game code, but be sure it never nests
  const uint32_t now = time_.TickCount();
  if (now - lastPump_ < interval_) return;  // unsigned: right across the tick count's wrap
  pumping_ = true;
  pump_();
  pumping_ = false;
  // Counted from the end of the pump, so a slow pump never makes them back to back.
  lastPump_ = time_.TickCount();
}

}  // namespace koldrix
