#include "engine/bitboard.h"

namespace koldrix {
namespace {

// The cells from (column, row) up to three steps either way in one direction, while
// on the board.
Bits Window(int column, int row, int dc, int dr) {
  Bits cells = 0;
  for (int k = -3; k <= 3; ++k) {
    const int c = column + k * dc, r = row + k * dr;
    if (c >= 1 && c <= 9 && r >= 1 && r <= 7) cells |= CellBit(c, r);
  }
  return cells;
}

// Which of seven steps in a row complete four with one more disc, for discs on the
// steps in `pattern`: a step whose window of four (within the seven) holds three discs
// on its other steps.
unsigned WinningPattern(unsigned pattern) {
  unsigned wins = 0;
  for (int start = 0; start <= 3; ++start) {
    const unsigned window = 0xFu << start;
    for (int step = start; step < start + 4; ++step) {
      const unsigned others = window & ~(1u << step);
      if ((pattern & others) == others) wins |= 1u << step;
    }
  }
  return wins;
}

}  // namespace

void BitboardTables::Build(const EngineTables& tables) {
  constexpr std::array<std::array<int, 2>, kDirections> kDelta{{{1, 0}, {1, 1}, {1, -1}}};  // (column, row)
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) {
      const int index = CellIndex(c, r);
      CellLines& line = Lines[index];
      line.turn = static_cast<uint8_t>((index - kCentre + 64) % 64);
      for (int d = 0; d < kDirections; ++d) {
        line.window[d] = RotateRight(Window(c, r, kDelta[d][0], kDelta[d][1]), line.turn);
      }
      // A disc in row 3..6 with two of its own below leaves the cell above to win.
      const bool fits = r >= 3 && r <= 6;
      line.stack = fits ? CellBit(c, r) | CellBit(c, r - 1) | CellBit(c, r - 2) : kNoCell;
      line.above = fits ? CellBit(c, r + 1) : 0;
      CellColumnOf[index] = static_cast<uint8_t>(c);
      CellAboveOf[index] = CellAbove(CellBit(c, r));
    }
    ColumnCells[c] = Bits{0x7F} << CellIndex(c, 1);
  }

  // Step k (turned, at bit first + k * step) goes to bit 57 + k; for the falling
  // direction, whose step 6 would let two partial products meet, to bit 63 - k instead.
  for (int d = 0; d < kDirections; ++d) {
    const int step = kStep[d];
    const int first = kCentre - 3 * step;
    const bool reversed = d == 2;
    Gather[d] = 0;
    for (int k = 0; k < 7; ++k) Gather[d] |= Bits{1} << ((reversed ? 63 - k : 57 + k) - (first + k * step));
    for (unsigned pattern = 0; pattern < 128; ++pattern) {
      const unsigned wins = WinningPattern(pattern);
      Bits spread = 0;
      for (int bit = 0; bit < 7; ++bit) {
        if (wins & (1u << bit)) spread |= Bits{1} << (first + (reversed ? 6 - bit : bit) * step);
      }
      WinningSteps[d][pattern] = spread;
    }
  }

  for (int c = 9; c >= 1; --c) ColumnsFrom[c] = ColumnCells[c] | (c < 9 ? ColumnsFrom[c + 1] : 0);
  for (int c = 1; c <= 9; ++c) NearCells[c] = CellsOfColumns(tables.NearColumns[c]);
}

}  // namespace koldrix
