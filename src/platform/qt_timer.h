#pragma once
// A koldrix::Timer on a QTimer. It fires only while enabled with an interval above
// zero, and changing either setting starts the count anew, so a timer that is
// switched on again waits its whole interval. The owner sets what runs on a tick.
#include <QTimer>
#include <functional>

#include "platform/timer.h"

namespace koldrix {

class QtTimer final : public Timer {
 public:
  QtTimer();

  void SetOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }

  void SetInterval(uint32_t ms) override;
  uint32_t Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }

  // Whether the underlying QTimer is counting.
  bool Running() const { return timer_.isActive(); }

 private:
  void Restart();

  QTimer timer_;
  std::function<void()> onTick_;
  uint32_t interval_ = 1000;
  bool enabled_ = false;
};

}  // namespace koldrix
