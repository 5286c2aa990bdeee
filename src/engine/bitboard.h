#pragma once
// The search's bitboards: one bit per cell, so the immediate-win tests of a node
// become a few mask operations instead of scans along the board.
//
// Cell (c, r) is bit (c-1)*7 + (r-1): column by column, rows upwards.
//
//     row 7    6 13 20 27 34 41 48 55 62
//     row 6    5 12 19 26 33 40 47 54 61
//      ...
//     row 1    0  7 14 21 28 35 42 49 56
//            c=1  2  3  4  5  6  7  8  9
//
// A side's winning cells are the cells where one more of its discs would complete a
// line of four: every line of LineTable with three of the side's discs names its
// fourth cell. They only grow as the side adds discs, so the search carries them
// from ply to ply and adds the lines through each new disc. Winning cells that are
// already occupied do no harm: the search asks only about playable cells.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/engine_tables.h"

namespace koldrix {

using Bits = uint64_t;

constexpr int CellIndex(int column, int row) { return (column - 1) * 7 + (row - 1); }
constexpr Bits CellBit(int column, int row) { return Bits{1} << CellIndex(column, row); }

constexpr Bits RowCells(int row) {
  Bits cells = 0;
  for (int c = 1; c <= 9; ++c) cells |= CellBit(c, row);
  return cells;
}
constexpr Bits kTopRow = RowCells(7);

struct BitboardTables {
  static constexpr int kMaxLinesPerCell = 16;

  // The lines through each cell that a disc there can help complete, as masks of
  // their four cells (a vertical line counts only at its third cell from the bottom).
  std::array<std::array<Bits, kMaxLinesPerCell>, 63> CellLines{};
  std::array<uint8_t, 63> CellLineCount{};
  // The column of each cell, and the cells of every set of columns (bit n-1 for column n).
  std::array<uint8_t, 63> CellColumnOf{};
  std::array<Bits, 512> ColumnSetCells{};
  std::array<Bits, 10> ColumnCells{};  // the seven cells of column c (none for 0)

  void Build(const EngineTables& tables);

  // The cells of the columns in a 16-bit column mask (bit n for column n).
  Bits CellsOfColumns(uint16_t column_mask) const { return ColumnSetCells[(column_mask >> 1) & 0x1FF]; }

  // The cells that one more disc of `discs` would complete a line at, on lines
  // through the cell `index` only.
  Bits WinningCellsThrough(int index, Bits discs) const {
    Bits wins = 0;
    for (int k = 0; k < CellLineCount[index]; ++k) {
      const Bits rest = CellLines[index][k] & ~discs;
      if ((rest & (rest - 1)) == 0) wins |= rest;  // one cell of the line left
    }
    return wins;
  }

  // All cells that one more disc of `discs` would complete a line at, for discs that
  // stand on each other as in the game.
  Bits WinningCells(Bits discs) const {
    Bits wins = 0;
    for (int index = 0; index < 63; ++index) wins |= WinningCellsThrough(index, discs);
    return wins;
  }
};

}  // namespace koldrix
