#include "engine/engine_tables.h"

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

  BoundToChild[0] = 20;
  ValueToParent[0] = 20;
  for (int x = 1; x <= 9; ++x) {
    BoundToChild[x] = static_cast<uint8_t>(21 - x);
    ValueToParent[x] = static_cast<uint8_t>(20 - x);
  }
  BoundToChild[10] = 10;
  ValueToParent[10] = 10;
  for (int x = 11; x <= 20; ++x) {
    BoundToChild[x] = static_cast<uint8_t>(20 - x);
    ValueToParent[x] = static_cast<uint8_t>(21 - x);
  }
}

}  // namespace koldrix
