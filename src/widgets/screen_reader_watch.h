#pragma once
// Tells whether a screen reader (any assistive technology on the accessibility bus)
// listens, now and whenever that changes, for as long as the watch lives.
#include <QAccessible>
#include <functional>

namespace koldrix {

class ScreenReaderWatch final : public QAccessible::ActivationObserver {
 public:
  explicit ScreenReaderWatch(std::function<void(bool listening)> onChange);
  ~ScreenReaderWatch() override;
  ScreenReaderWatch(const ScreenReaderWatch&) = delete;
  ScreenReaderWatch& operator=(const ScreenReaderWatch&) = delete;

  void accessibilityActiveChanged(bool active) override { onChange_(active); }

 private:
  std::function<void(bool)> onChange_;
};

}  // namespace koldrix
