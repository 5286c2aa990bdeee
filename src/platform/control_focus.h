#pragma once
// The keyboard focus as the game's players expect it, where Qt would move it on:
// - A control that is disabled while it has the focus leaves no control focused;
//   its window keeps the keyboard (its key preview still sees every key, and a space
//   bar presses nothing). Qt would pass the focus to the next control.
// - A window that was disabled while another window of the game was shown gives the
//   focus back, when it is enabled again, to the control that had it. Qt would give
//   it to the first control in the focus order.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace koldrix {

// Enables or disables a control; see above for the focus.
void EnableControl(QWidget* control, bool enabled);

// Watches one window for the second rule; made a child of that window.
class FocusKeeper final : public QObject {
  Q_OBJECT

 public:
  explicit FocusKeeper(QWidget* window);

  // The window's control that had the focus last while the window was enabled, or
  // the window itself when no control had it.
  QWidget* Kept() const { return focused_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Remember(QWidget* now);
  void GiveBack();

  QWidget* const window_;
  QPointer<QWidget> focused_;
};

}  // namespace koldrix
