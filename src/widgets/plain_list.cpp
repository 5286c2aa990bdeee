#include "widgets/plain_list.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "widgets/accessible_makers.h"
#include "widgets/accessible_window.h"

namespace koldrix {

namespace {

// The box alone: its edit field and its list, which Qt shows as children, are left
// out; the chosen item is its name and its one line of text, which a reader reads as
// the box's value.
class AccessiblePlainList final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessiblePlainList(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text: the chosen item, read only, with nothing selected.
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return Box()->currentText().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Box()->currentText().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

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
  // A reader takes a change of a combo box's item from its list, which this box does
  // not show: an item chosen by the arrow keys is spoken by the window.
  QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
    if (box->hasFocus()) Speak(box->window(), box->currentText());
  });
}

}  // namespace koldrix
