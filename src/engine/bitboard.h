#pragma once
// The search's bitboards: one bit per cell, so the immediate-win tests of a node
// become a few mask operations instead of scans along the board.
//
// Cell (c, r) is bit (c-1)*7 + (r-1): column by column, rows upwards. One step
// right is +7, up right +8, down right +6, up +1.
//
//     row 7    6 13 20 27 34 41 48 55 62
//     row 6    5 12 19 26 33 40 47 54 61
//      ...
//     row 1    0  7 14 21 28 35 42 49 56
//            c=1  2  3  4  5  6  7  8  9
//
// A side's winning cells are the cells where one more of its discs would complete a
// line of four. They only grow as the side adds discs, so the search carries them
// from ply to ply and adds those on the lines through each new disc. Winning cells
// that are already occupied do no harm: the search asks only about playable cells.
#include <array>
#include <bit>
#include <cstdint>

namespace koldrix {

using Bits = uint64_t;

constexpr int CellIndex(int column, int row) { return (column - 1) * 7 + (row - 1); }
constexpr Bits CellBit(int column, int row) { return Bits{1} << CellIndex(column, row); }

constexpr Bits RowCells(int row) {
  Bits cells = 0;
  for (int c = 1; c <= 9; ++c) cells |= CellBit(c, row);
  return cells;
}
constexpr Bits kAllCells = (Bits{1} << 63) - 1;
constexpr Bits kBottomRow = RowCells(1);

// The cell above a disc, none for a disc in row 7 (the bit above row 7 is the next
// column's row 1, or no cell at all).
constexpr Bits CellAbove(Bits cell) { return (cell << 1) & (kAllCells & ~kBottomRow); }

struct BitboardTables {
  // Through each cell: its whole horizontal, rising and falling line, and for the
  // vertical line the cell with the two below it (when a fourth fits above), else
  // a cell that never holds a disc.
  struct CellLines {
    Bits horizontal = 0, rising = 0, falling = 0;
    Bits stack = 0, above = 0;
  };

  std::array<CellLines, 63> Lines{};
  // The column of each cell, and the cells of every set of columns (bit n-1 for column n).
  std::array<uint8_t, 63> CellColumnOf{};
  std::array<Bits, 512> ColumnSetCells{};
  std::array<Bits, 10> ColumnCells{};  // the seven cells of column c (none for 0)
  std::array<Bits, 10> ColumnsFrom{};  // the cells of columns c..9
  std::array<Bits, 10> NearCells{};    // the cells of the columns that share lines with column c

  void Build();

  // The cells of the columns in a 16-bit column mask (bit n for column n).
  Bits CellsOfColumns(uint16_t column_mask) const { return ColumnSetCells[(column_mask >> 1) & 0x1FF]; }

  // The cells on the lines through the cell `index` where one more disc of `discs`
  // would complete four. Stacked discs as in the game: a vertical four is only ever
  // completed on top of three.
  Bits WinningCellsThrough(int index, Bits discs) const {
    const CellLines& line = Lines[index];
    Bits wins = AlongLine(discs & line.horizontal, 7) & line.horizontal;
    wins |= AlongLine(discs & line.rising, 8) & line.rising;
    wins |= AlongLine(discs & line.falling, 6) & line.falling;
    if ((line.stack & ~discs) == 0) wins |= line.above;
    return wins;
  }

  // All cells where one more disc of `discs` would complete four.
  Bits WinningCells(Bits discs) const {
    Bits wins = 0;
    for (int index = 0; index < 63; ++index) wins |= WinningCellsThrough(index, discs);
    return wins;
  }

 private:
  // For discs on one line whose cells lie `step` bits apart: every cell x of the
  // line's progression with three of them in a window of four around it. Callers
  // mask the result with the line, which removes what runs past its end.
  static constexpr Bits AlongLine(Bits on_line, int step) {
    const Bits pairs = on_line & (on_line >> step);  // x and x + step
    return ((pairs >> step) & ((on_line >> 3 * step) | (on_line << step))) |
           ((pairs << 2 * step) & ((on_line << 3 * step) | (on_line >> step)));
  }
};

}  // namespace koldrix
