#include "platform/control_focus.h"

#include <QApplication>
#include <QEvent>

namespace koldrix {

void EnableControl(QWidget* control, bool enabled) {
  if (!enabled) {
    QWidget* window = control->window();
    const QWidget* focused = window->focusWidget();
    if (focused != nullptr && (focused == control || control->isAncestorOf(focused))) {
      window->setFocus(Qt::OtherFocusReason);
    }
  }
  control->setEnabled(enabled);
}

FocusKeeper::FocusKeeper(QWidget* window) : QObject(window), window_(window) {
  window_->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Remember(now); });
}

void FocusKeeper::Remember(QWidget* now) {
  // While the window is disabled Qt hands the focus from control to control until
  // none is left; none of that is the player's choice.
  if (now != nullptr && now->window() == window_ && window_->isEnabled()) focused_ = now;
}

void FocusKeeper::GiveBack() {
  QWidget* target = focused_;
  if (target == nullptr || !target->isEnabled() || !target->isVisible() || target->window() != window_) {
    target = window_;
  }
  // In a window that is not active yet this only marks the control that its
  // activation focuses.
  target->setFocus(Qt::OtherFocusReason);
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::EnabledChange && window_->isEnabled()) GiveBack();
  return QObject::eventFilter(watched, event);
}

}  // namespace koldrix
