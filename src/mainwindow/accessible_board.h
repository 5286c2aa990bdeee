#pragma once
// The board as a screen reader sees it: a table of 7 rows (the top row first, as on
// the screen) by 9 columns, whose cells are named by their column, row and what they
// show ("kolom 3, rij 1: rood"). The board's description tells where the marker
// stands while the player is to move. The cells are no widgets: they are made with
// the board's interface and go with it.
#include <QAccessibleWidget>
#include <array>
#include <functional>

#include "game/game_codes.h"
#include "widgets/accessible_parts.h"

namespace koldrix {

class AccessibleBoard final : public QAccessibleWidget, public ReadOnlyTable {
 public:
  // `shown` tells what cell (column 1..9, row 1..7) shows now.
  AccessibleBoard(QWidget* spel, std::function<CellPicture(int column, int row)> shown);
  ~AccessibleBoard() override;

  // Tells a screen reader that the cell's name has changed.
  void CellChanged(int column, int row);

  QAccessibleInterface* CellInterface(int column, int row) const;

  // QAccessibleInterface
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableInterface
  QAccessibleInterface* cellAt(int row, int column) const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int columnCount() const override { return kBoardColumns; }
  int rowCount() const override { return kBoardRows; }

 private:
  class Cell;
  friend class Cell;

  // The table's row 0 is the board's top row (7), column 0 its column 1.
  static int RowOf(int tableRow) { return kBoardRows - tableRow; }
  static int TableRow(int row) { return kBoardRows - row; }

  std::function<CellPicture(int, int)> shown_;
  std::array<Cell*, kBoardColumns * kBoardRows> cells_{};
};

}  // namespace koldrix
