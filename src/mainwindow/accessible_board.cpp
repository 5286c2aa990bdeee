/*
 * Exposes the board widget to Qt accessibility as a read-only table. The constructor makes one
 * Cell per board place and registers it with Qt, and the destructor deletes them again. Cells are
 * kept in table order, top row first. Names and the board description are computed on each request
 * from the shown_ callback, so CellChanged only has to send an event.
 */
#include "mainwindow/accessible_board.h"

#include <QAccessible>
#include <QWidget>

#include "mainwindow/board_geometry.h"
#include "mainwindow/spoken_texts.h"

namespace koldrix {

// Qt addresses the cell by table row and zero-based column, while the cell keeps the board's
// column and row for naming and placing.
class AccessibleBoard::Cell final : public AccessibleCell {
 public:
  Cell(AccessibleBoard* board, int column, int row)
      : AccessibleCell(board, TableRow(row), column - 1), board_(board), column_(column), row_(row) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    // Asks shown_ at each request, so the name never goes stale.
    return QString::fromStdString(SpokenCell(column_, row_, board_->shown_(column_, row_)));
  }
  QRect rect() const override {
    const QWidget* spel = board_->widget();
    const QRect cell = CellRect(column_, row_);
    // CellRect is in widget pixels and Qt wants screen coordinates. For example, column 3, row 1
    // starts at widget point (120, 280) before mapping.
    return QRect(spel->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::State state() const override {
    QAccessible::State state = AccessibleCell::state();
    state.invisible = !board_->widget()->isVisible();
    return state;
  }

 private:
  AccessibleBoard* board_;
  int column_, row_;
};

AccessibleBoard::AccessibleBoard(QWidget* spel, std::function<CellPicture(int, int)> shown)
    : QAccessibleWidget(spel, QAccessible::Table, QStringLiteral("speelbord")), shown_(std::move(shown)) {
  for (int tableRow = 0; tableRow < kBoardRows; ++tableRow) {
    for (int column = 1; column <= kBoardColumns; ++column) {
      // The index is tableRow * 9 + column - 1. Table row 0 is board row 7, so column 3 there gets
      // index 2.
      Cell*& cell = cells_[static_cast<size_t>(tableRow * kBoardColumns + column - 1)];
      cell = new Cell(this, column, RowOf(tableRow));
      QAccessible::registerAccessibleInterface(cell);
    }
  }
}

// The cells are registered with Qt's cache, which owns them from then on.
AccessibleBoard::~AccessibleBoard() {
  // Each cell was registered, so it is removed through its unique id rather than deleted directly.
  for (Cell* cell : cells_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

QAccessibleInterface* AccessibleBoard::CellInterface(int column, int row) const {
  // Converts to table coordinates. For example, board row 1 is table row 6.
  return cellAt(TableRow(row), column - 1);
}

void AccessibleBoard::CellChanged(int column, int row) {
  // cellAt gives null off the board, so no event is sent for such a place.
  if (QAccessibleInterface* cell = CellInterface(column, row)) {
    QAccessibleEvent event(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

int AccessibleBoard::childCount() const { return static_cast<int>(cells_.size()); }

QAccessibleInterface* AccessibleBoard::child(int index) const {
  return index >= 0 && index < childCount() ? cells_[static_cast<size_t>(index)] : nullptr;
}

int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i] == child) return static_cast<int>(i);
  }
  return -1;
}

QAccessibleInterface* AccessibleBoard::childAt(int x, int y) const {
  const PointedCell pointed = [&] {
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    // The frame's band yields column 0 or 10 and row 0 or 8, which the next check rejects. The
    // middle-square flag is ignored here.
    return CellAtPoint(at.x(), at.y());
  }();
  const bool onBoard =
      pointed.column >= 1 && pointed.column <= kBoardColumns && pointed.row >= 1 && pointed.row <= kBoardRows;
  return onBoard ? CellInterface(pointed.column, pointed.row) : nullptr;
}

QString AccessibleBoard::text(QAccessible::Text t) const {
  if (t != QAccessible::Description) return QAccessibleWidget::text(t);
  for (int column = 1; column <= kBoardColumns; ++column) {
    for (int row = 1; row <= kBoardRows; ++row) {
      // Scans column by column and reports only the first marker found; with none, the description
      // is empty.
      if (shown_(column, row) == CellPicture::Marker) return QStringLiteral("markering in kolom %1").arg(column);
    }
  }
  return {};
}

void* AccessibleBoard::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* AccessibleBoard::cellAt(int row, int column) const {
  if (row < 0 || row >= kBoardRows || column < 0 || column >= kBoardColumns) return nullptr;
  return cells_[static_cast<size_t>(row * kBoardColumns + column)];
}

QString AccessibleBoard::columnDescription(int column) const { return QStringLiteral("kolom %1").arg(column + 1); }

// Rows count down, so table row 0 is "rij 7".
QString AccessibleBoard::rowDescription(int row) const { return QStringLiteral("rij %1").arg(RowOf(row)); }

}  // namespace koldrix
