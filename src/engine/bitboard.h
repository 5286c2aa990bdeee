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
#include <cstddef>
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
constexpr Bits kAllCells = (Bits{1} << 63) - 1;
constexpr Bits kNoCell = Bits{1} << 63;  // bit 63 names no cell, so it never holds a disc
constexpr Bits kBottomRow = RowCells(1);

// The cell above a disc, none for a disc in row 7 (the bit above row 7 is the next
// column's row 1, or no cell at all).
constexpr Bits CellAbove(Bits cell) { return (cell << 1) & (kAllCells & ~kBottomRow); }

// Rotations in the form the compiler turns into one instruction each.
constexpr Bits RotateRight(Bits bits, unsigned n) { return (bits >> (n & 63)) | (bits << ((0u - n) & 63)); }
constexpr Bits RotateLeft(Bits bits, unsigned n) { return (bits << (n & 63)) | (bits >> ((0u - n) & 63)); }

struct BitboardTables {
  // The directions of a line other than vertical, by their step in bits: horizontal,
  // rising, falling.
  static constexpr int kDirections = 3;
  static constexpr std::array<int, kDirections> kStep{7, 8, 6};

  // Through each cell: the rotation that brings the cell to bit kCentre, and per
  // direction its window, so turned: the cells on the board up to three steps away on
  // either side. For the vertical line, the cell with the two below it (when a fourth
  // fits above), else a cell that never holds a disc, and the cell above. One cache
  // line per cell.
  static constexpr int kCentre = 24;  // three steps of the longest step
  struct alignas(64) CellLines {
    std::array<Bits, kDirections> window{};
    Bits stack = 0, above = 0;
    uint8_t turn = 0;
  };

  std::array<CellLines, 63> Lines{};
  // Per direction: the multiplier that gathers a turned window's seven steps into the
  // top seven bits (the falling one in reverse order), and for every such pattern of
  // discs the steps where one more disc completes four, spread back to their turned bits.
  std::array<Bits, kDirections> Gather{};
  std::array<std::array<Bits, 128>, kDirections> WinningSteps{};
  std::array<uint8_t, 63> CellColumnOf{};  // the column of each cell
  std::array<Bits, 63> CellAboveOf{};      // the cell above each cell, none above row 7
  std::array<Bits, 10> ColumnCells{};      // the seven cells of column c (none for 0)
  std::array<Bits, 10> ColumnsFrom{};      // the cells of columns c..9
  std::array<Bits, 10> NearCells{};        // the cells of NearColumns[c]

  void Build(const EngineTables& tables);

  // The cells of the columns in a 16-bit column mask (bit n for column n).
  Bits CellsOfColumns(uint16_t column_mask) const {
    Bits cells = 0;
    for (int c = 1; c <= 9; ++c) {
      if (column_mask & (1u << c)) cells |= ColumnCells[c];
    }
    return cells;
  }

  // The cells on the lines of four through the cell `index` where one more disc of
  // `discs` would complete four. Stacked discs as in the game: a vertical four is only
  // ever completed on top of three.
  Bits WinningCellsThrough(int index, Bits discs) const {
    const CellLines& line = Lines[index];
    const Bits stacked = (line.stack & ~discs) == 0 ? line.above : 0;
    // One turn for the three directions. Step k of a window lies at bit
    // kCentre + (k - 3) * step, its seven bits gathered by one multiplication (no two
    // partial products meet, so nothing carries).
    const unsigned turn = line.turn;
    if (turn > 63) __builtin_unreachable();  // so the rotations need no mask
    const Bits turned = RotateRight(discs, turn);
    Bits wins = 0;
    for (int d = 0; d < kDirections; ++d) {
      const auto pattern = static_cast<std::size_t>(((turned & line.window[d]) * Gather[d]) >> 57);
      wins |= WinningSteps[d][pattern] & line.window[d];
    }
    return RotateLeft(wins, turn) | stacked;
  }

  // All cells where one more disc of `discs` would complete four.
  Bits WinningCells(Bits discs) const {
    Bits wins = 0;
    for (int index = 0; index < 63; ++index) wins |= WinningCellsThrough(index, discs);
    return wins;
  }
};

}  // namespace koldrix
