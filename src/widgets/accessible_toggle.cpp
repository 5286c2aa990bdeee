/*
 * Presents a button to screen readers as a check box. Its toggle action, when asked for during a
 * hold, is passed to AfterHold instead of being run at once. WaitWithToggles registers the maker
 * that builds this interface whenever Qt asks for the button's interface.
 */
#include "widgets/accessible_toggle.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

#include "platform/hold_gate.h"
#include "widgets/accessible_makers.h"

namespace koldrix {

namespace {

class AccessibleToggle final : public QAccessibleWidget {
 public:
  explicit AccessibleToggle(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::CheckBox) {}

  QString text(QAccessible::Text t) const override {
    // Without an accessible name, the button's own text names it.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button()->text();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    state.pressed = Button()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    // The toggle action comes first in the list, and only while the button is enabled.
    if (widget()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    if (actionName != toggleAction()) {
      QAccessibleWidget::doAction(actionName);
      return;
    }
    // A disabled button ignores the action even when it is asked for directly.
    if (!widget()->isEnabled()) return;
    QAbstractButton* button = Button();
    if (InsideHold()) {
      AfterHold(button, [button] { button->toggle(); });
      return;
    }
    button->toggle();
  }

  // No key bindings are reported for any action.
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The widget is always the QAbstractButton that was passed to the constructor.
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

}  // namespace

void WaitWithToggles(QAbstractButton* button) {
  MakeAccessibleWith(button, [](QObject* object) -> QAccessibleInterface* {
    return new AccessibleToggle(static_cast<QAbstractButton*>(object));
  });
}

}  // namespace koldrix
