/*
 * Builds the reference engine's constant tables in one constructor pass: near-column masks, the
 * 126 numbered lines with the lines through each cell, mirrored triple ids, and the value and
 * bound conversions.
 */
#include "reference_tables.h"

namespace koldrix::reference {

namespace {

struct Direction {
  int dc;
  int dr;
  bool (*fits)(int column, int row);
};

// The four line shapes in the order the table lists them per start cell.
constexpr Direction kShapes[] = {
    {1, 0, [](int c, int) { return c <= 6; }},
    {0, 1, [](int, int r) { return r <= 4; }},
    {1, 1, [](int c, int r) { return c <= 6 && r <= 4; }},
    {1, -1, [](int c, int r) { return c <= 6 && r >= 4; }},
};

}  // namespace

Tables::Tables() {
  // Seven set bits are shifted to centre on bit c and clipped to columns 1..9, so column 1 gives
  // 0x01E.
  for (int c = 1; c <= kColumns; ++c)
    nearColumns[c] = static_cast<uint16_t>((0x1FC0 >> (9 - c)) & kAllColumns);

  int count = 0;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      for (const Direction& d : kShapes) {
        if (!d.fits(c, r)) continue;
        // Numbering follows start column, then start row, then shape order.
        ++count;
        for (int l = 0; l < 4; ++l) {
          const int cc = c + l * d.dc;
          const int rr = r + l * d.dr;
          lines[count][l] = CellCodeOf(cc, rr);
          linesThroughCell[CellNumber(cc, rr)].push_back(count);
        }
      }

  int id = 0;
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j)
      for (int k = 1; k <= 9; ++k)
        if (j != i && k != j && k > i) {
          // k > i takes each mirrored pair once: 36 column pairs times 7 middles give 252 ids.
          ++id;
          tripleIds[(i << 8) | (j << 4) | k] = static_cast<uint8_t>(id);
          tripleIds[(k << 8) | (j << 4) | i] = static_cast<uint8_t>(id);
        }

  for (int x = 0; x <= 20; ++x) {
    int toChild = 10;
    int toParent = 10;
    if (x == 0) {
      toChild = 20;
      toParent = 20;
    } else if (x < 10) {
      // Each side of 10 swaps 20 - x and 21 - x, so the two maps invert each other: 3 -> 18 -> 3.
      toChild = 21 - x;
      toParent = 20 - x;
    } else if (x > 10) {
      toChild = 20 - x;
      toParent = 21 - x;
    }
    boundToChild[x] = static_cast<uint8_t>(toChild);
    valueToParent[x] = static_cast<uint8_t>(toParent);
  }
}

}  // namespace koldrix::reference
