#include "widgets/control_focus.h"

namespace koldrix {

namespace {

KeptFocus& KeptFocusOf(QWidget* window) {
  auto* kept = window->findChild<KeptFocus*>(QString(), Qt::FindDirectChildrenOnly);
  return kept != nullptr ? *kept : *new KeptFocus(window);
}

// Qt, disabling a window, hands its focus from control to control until none is
// left; what it had before is kept here.
void EnableWindow(QWidget* window, bool enabled) {
  if (enabled == window->isEnabled()) return;
  KeptFocus& kept = KeptFocusOf(window);
  if (!enabled) {
    kept.control = window->focusWidget();
    window->setEnabled(false);
    return;
  }
  window->setEnabled(true);
  QWidget* target = kept.control;
  if (target == nullptr || !target->isEnabled() || !target->isVisible() || target->window() != window) target = window;
  // In a window that is not active this only marks what its activation focuses.
  target->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void EnableControl(QWidget* control, bool enabled) {
  if (control->isWindow()) {
    EnableWindow(control, enabled);
    return;
  }
  if (!enabled) {
    QWidget* window = control->window();
    const QWidget* focused = window->focusWidget();
    if (focused != nullptr && (focused == control || control->isAncestorOf(focused))) {
      window->setFocus(Qt::OtherFocusReason);
    }
  }
  control->setEnabled(enabled);
}

}  // namespace koldrix
