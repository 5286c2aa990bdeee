#pragma once
// A painted table (the board, the hall of fame's places) that a screen reader's user
// walks cell by cell: while a screen reader listens, the widget that shows the table
// takes the focus with Tab, last in its window's order, the arrow keys, Home and End move its current cell, and
// each move tells the reader that this cell has the focus, which it then reads with
// its row and column. Without a screen reader the widget takes no focus, so nothing
// changes for a player who sees the screen. Characters go on to the window's key
// preview as before (digits still drop discs).
#include <QAccessible>
#include <QObject>
#include <memory>

class QWidget;

namespace koldrix {

class ScreenReaderWatch;

class TableCursor final : public QObject {
  Q_OBJECT

 public:
  // `table` shows a table of `rows` by `columns` whose accessible interface (a table)
  // has its cells at (row, column); the current cell starts at (row, column).
  TableCursor(QWidget* table, int rows, int columns, int row, int column);
  ~TableCursor() override;

  int Row() const { return row_; }
  int Column() const { return column_; }

  // A cell's states as the cursor sets them: it can take the focus while its table
  // can, and has it while it is the current cell of the focused table.
  static void AddCellStates(const QAccessibleInterface* table, int row, int column, QAccessible::State& state);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TellFocus();
  void ComeLast();

  QWidget* table_;
  int rows_, columns_, row_, column_;
  std::unique_ptr<ScreenReaderWatch> readers_;
};

}  // namespace koldrix
