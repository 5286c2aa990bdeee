/*
 * Reports whether a reader listens from the constructor, then on each change, until the destructor
 * removes the observer.
 */
#include "widgets/screen_reader_watch.h"

namespace koldrix {

ScreenReaderWatch::ScreenReaderWatch(std::function<void(bool listening)> onChange) : onChange_(std::move(onChange)) {
  QAccessible::installActivationObserver(this);
  onChange_(QAccessible::isActive());
}

ScreenReaderWatch::~ScreenReaderWatch() { QAccessible::removeActivationObserver(this); }

}  // namespace koldrix
