#pragma once
// The keyboard focus as the game's players expect it, where Qt would move it on:
// - A control that is disabled while it has the focus leaves no control focused;
//   its window keeps the keyboard (its key preview still sees every key, and a space
//   bar presses nothing). Qt would pass the focus to the next control.
// - A window that is disabled while another window of the game is shown gives the
//   focus back, when it is enabled again, to the control that had it. Qt would give
//   it to the first control in the focus order.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace koldrix {

// Enables or disables a control, or a whole window, keeping the focus as above.
void EnableControl(QWidget* control, bool enabled);

// What a disabled window keeps: the control that had its focus, or none. A child of
// the window, made when the window is first disabled.
class KeptFocus final : public QObject {
  Q_OBJECT

 public:
  explicit KeptFocus(QWidget* window) : QObject(window) {}

  QPointer<QWidget> control;
};

}  // namespace koldrix
