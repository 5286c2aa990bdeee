/*
 * Building blocks for accessible objects that have no QObject of their own. AccessibleLeaf has no
 * children and takes its window from its parent, which must outlive it. AccessibleCell adds the
 * table-cell interface, with a fixed row and column, a span of one, and focus states taken from
 * TableCursor. ReadOnlyTable answers every selection question with nothing, and refuses every
 * selection request.
 */
#pragma once
// Parts of a window's accessible tree that are no widgets: a leaf (a notice), a cell
// of a table that the window paints (the board's cells, the hall of fame's places),
// and such a table, which nobody selects in.
#include <QAccessibleInterface>
#include <QList>

#include "widgets/table_cursor.h"

namespace koldrix {

class AccessibleLeaf : public QAccessibleInterface {
 public:
  explicit AccessibleLeaf(QAccessibleInterface* parent) : parent_(parent) {}

  // Always valid: there is no object whose deletion could end its life.
  bool isValid() const override { return true; }
  // With no object, Qt cannot find a leaf by itself; it is reached only through its parent's
  // children.
  QObject* object() const override { return nullptr; }
  // Reads the window from the parent, so the parent must outlive the leaf.
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return parent_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // Text cannot be set from outside; a subclass supplies its own.
  void setText(QAccessible::Text, const QString&) override {}
  // A plain leaf reports no state; AccessibleCell overrides this.
  QAccessible::State state() const override { return {}; }

 private:
  QAccessibleInterface* parent_;
};

class AccessibleCell : public AccessibleLeaf, public QAccessibleTableCellInterface {
 public:
  AccessibleCell(QAccessibleInterface* table, int row, int column)
      : AccessibleLeaf(table), row_(row), column_(column) {}

  QAccessible::Role role() const override { return QAccessible::Cell; }
  // Focusable and focused as the table's cursor (table_cursor.h) has it.
  QAccessible::State state() const override {
    QAccessible::State state;
    // parent() is the table given to the constructor, so TableCursor sees this cell's position in
    // it.
    TableCursor::AddCellStates(parent(), row_, column_, state);
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Only the table-cell interface is offered; every other type gives nullptr.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  // Each cell spans one column and one row, so there are no merged cells.
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  int row_, column_;
};

class ReadOnlyTable : public QAccessibleTableInterface {
 public:
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Every count is 0 and every list is empty, so screen readers announce nothing as selected.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // Selection requests are refused with false and change nothing.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Model change events are ignored.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

}  // namespace koldrix
