#include "engine/engine_tables.h"

#include "engine/search_values.h"

namespace koldrix {

void EngineTables::Build() {
  for (int c = 1; c <= 9; ++c) {
    NearColumns[c] = static_cast<uint16_t>((8128 >> (9 - c)) & kAllColumns);
  }

  // Column by column, row by row: horizontal, vertical, rising, falling.
  int line = 0;
  auto add = [&](int c, int r, int dc, int dr) {
    ++line;
    for (int l = 0; l < 4; ++l) LineTable[line][l] = CellCode(c + l * dc, r + l * dr);
  };
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) {
      if (c <= 6) add(c, r, 1, 0);
      if (r <= 4) add(c, r, 0, 1);
      if (c <= 6 && r <= 4) add(c, r, 1, 1);
      if (c <= 6 && r >= 4) add(c, r, 1, -1);
    }
  }

  TripleIds.fill(0);
  uint8_t counter = 0;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      for (int k = 1; k <= 9; ++k) {
        if (j != i && k != j && k > i) {
          ++counter;
          TripleIds[(i << 8) | (j << 4) | k] = counter;
          TripleIds[(k << 8) | (j << 4) | i] = counter;
        }
      }
    }
  }

  // ValueToParent: a node's result as the value of the move into it, for the side
  // that made that move: one move further from the end, seen from the other side. The
  // scale has no room for a loss at the 10th move, so the child's win with its 10th
  // own move is no result. BoundToChild: a node's bound as the opposite bound of its
  // child, which ValueToParent turns back.
  BoundToChild[kLowestBound] = kWinNow;
  ValueToParent[kLowestBound] = kWinNow;
  for (int x = kLoseNow; x < kNoResult; ++x) {
    BoundToChild[x] = static_cast<uint8_t>(kWinNow + 1 - x);
    ValueToParent[x] = static_cast<uint8_t>(kWinNow - x);
  }
  BoundToChild[kNoResult] = kNoResult;
  ValueToParent[kNoResult] = kNoResult;
  for (int x = kNoResult + 1; x <= kWinNow; ++x) {
    BoundToChild[x] = static_cast<uint8_t>(kWinNow - x);
    ValueToParent[x] = static_cast<uint8_t>(kWinNow + 1 - x);
  }
}

}  // namespace koldrix
