#include "platform/qt_timer.h"

#include <limits>

namespace koldrix {

QtTimer::QtTimer() {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (onTick_) onTick_();
  });
}

void QtTimer::SetInterval(uint32_t ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Restart();
}

void QtTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void QtTimer::Restart() {
  timer_.stop();
  if (!enabled_ || interval_ == 0) return;
  // QTimer takes an int; an interval that large never fires in practice anyway.
  constexpr uint32_t kLongest = static_cast<uint32_t>(std::numeric_limits<int>::max());
  timer_.start(static_cast<int>(interval_ > kLongest ? kLongest : interval_));
}

}  // namespace koldrix
