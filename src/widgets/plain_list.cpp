#include "widgets/plain_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "widgets/accessible_makers.h"

namespace koldrix {

namespace {

// The box alone: its edit field and its list, which Qt shows as children, are left
// out, as the name already tells the chosen item.
class AccessiblePlainList final : public QAccessibleWidget {
 public:
  explicit AccessiblePlainList(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value || (t == QAccessible::Name && widget()->accessibleName().isEmpty())) {
      return Box()->currentText();
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box()->view()->isVisible();
    state.editable = false;
    return state;
  }

  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }

  void doAction(const QString& actionName) override {
    if (actionName != showMenuAction()) {
      QAccessibleWidget::doAction(actionName);
      return;
    }
    if (widget()->isEnabled()) Box()->showPopup();
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

void MakePlainList(QComboBox* box) {
  if (QLineEdit* field = box->lineEdit()) {
    field->setReadOnly(true);
    // The field selects its text when the box gets the focus by Tab; a reader told of
    // that would say "Text selected" of an object it never showed. It shows the field
    // without its text.
    MakeAccessibleWith(field, [](QObject* object) -> QAccessibleInterface* {
      return new QAccessibleWidget(static_cast<QWidget*>(object));
    });
  }
  MakeAccessibleWith(box, [](QObject* object) -> QAccessibleInterface* {
    return new AccessiblePlainList(static_cast<QComboBox*>(object));
  });
}

}  // namespace koldrix
