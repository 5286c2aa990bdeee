#include "widgets/table_cursor.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "widgets/screen_reader_watch.h"

namespace koldrix {

TableCursor::TableCursor(QWidget* table, int rows, int columns, int row, int column)
    : QObject(table), table_(table), rows_(rows), columns_(columns), row_(row), column_(column) {
  table->installEventFilter(this);
  readers_ = std::make_unique<ScreenReaderWatch>([this](bool listening) {
    if (!listening && table_->hasFocus()) table_->window()->setFocus(Qt::OtherFocusReason);
    table_->setFocusPolicy(listening ? Qt::TabFocus : Qt::NoFocus);
    if (listening) ComeLast();
  });
}

// Qt orders only controls that take the focus: the table takes its place last when
// it begins to take it, after the last control that does.
void TableCursor::ComeLast() {
  QWidget* window = table_->window();
  for (QWidget* last = window->previousInFocusChain(); last != window; last = last->previousInFocusChain()) {
    if (last == table_) return;  // already last
    // A control's part that hands its focus to the control (the edit field of a
    // drop-down list) is ordered with it.
    if ((last->focusPolicy() & Qt::TabFocus) && last->focusProxy() == nullptr) {
      QWidget::setTabOrder(last, table_);
      return;
    }
  }
}

TableCursor::~TableCursor() = default;

void TableCursor::AddCellStates(const QAccessibleInterface* table, int row, int column, QAccessible::State& state) {
  auto* widget = qobject_cast<QWidget*>(table->object());
  if (widget == nullptr) return;
  const auto* cursor = widget->findChild<TableCursor*>(QString(), Qt::FindDirectChildrenOnly);
  if (cursor == nullptr || widget->focusPolicy() == Qt::NoFocus) return;
  state.focusable = true;
  state.focused = widget->hasFocus() && cursor->row_ == row && cursor->column_ == column;
}

bool TableCursor::eventFilter(QObject* watched, QEvent* event) {
  if (watched != table_) return false;
  if (event->type() == QEvent::FocusIn) {
    // After Qt has told of the table's focus, the reader hears of the cell's.
    QMetaObject::invokeMethod(this, [this] { TellFocus(); }, Qt::QueuedConnection);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  int row = row_;
  int column = column_;
  switch (key->key()) {
    case Qt::Key_Left: --column; break;
    case Qt::Key_Right: ++column; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Home: column = 0; break;
    case Qt::Key_End: column = columns_ - 1; break;
    default: return false;
  }
  row_ = std::clamp(row, 0, rows_ - 1);
  column_ = std::clamp(column, 0, columns_ - 1);
  TellFocus();
  return true;
}

void TableCursor::TellFocus() {
  if (!table_->hasFocus()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(table_);
  QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
  QAccessibleInterface* cell = cells != nullptr ? cells->cellAt(row_, column_) : nullptr;
  if (cell == nullptr) return;
  QAccessibleEvent focus(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace koldrix
