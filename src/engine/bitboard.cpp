#include "engine/bitboard.h"

namespace koldrix {
namespace {

// The cells from (column, row) on in one direction, both ways, while on the board.
Bits WholeLine(int column, int row, int dc, int dr) {
  Bits cells = 0;
  for (int sign : {1, -1}) {
    for (int c = column, r = row; c >= 1 && c <= 9 && r >= 1 && r <= 7; c += sign * dc, r += sign * dr) {
      cells |= CellBit(c, r);
    }
  }
  return cells;
}

constexpr Bits kNoCell = Bits{1} << 63;  // bit 63 names no cell, so it never holds a disc

}  // namespace

void BitboardTables::Build() {
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) {
      CellLines& line = Lines[CellIndex(c, r)];
      line.horizontal = WholeLine(c, r, 1, 0);
      line.rising = WholeLine(c, r, 1, 1);
      line.falling = WholeLine(c, r, 1, -1);
      // A disc in row 3..6 with two of its own below leaves the cell above to win.
      const bool fits = r >= 3 && r <= 6;
      line.stack = fits ? CellBit(c, r) | CellBit(c, r - 1) | CellBit(c, r - 2) : kNoCell;
      line.above = fits ? CellBit(c, r + 1) : 0;
      CellColumnOf[CellIndex(c, r)] = static_cast<uint8_t>(c);
    }
    ColumnCells[c] = Bits{0x7F} << CellIndex(c, 1);
  }
  for (int c = 9; c >= 1; --c) ColumnsFrom[c] = ColumnCells[c] | (c < 9 ? ColumnsFrom[c + 1] : 0);
  for (int c = 1; c <= 9; ++c) {
    for (int n = 1; n <= 9; ++n) {
      if (n - c <= 3 && c - n <= 3) NearCells[c] |= ColumnCells[n];
    }
  }
  for (int set = 0; set < 512; ++set) {
    Bits cells = 0;
    for (int c = 1; c <= 9; ++c) {
      if (set & (1 << (c - 1))) cells |= ColumnCells[c];
    }
    ColumnSetCells[set] = cells;
  }
}

}  // namespace koldrix
