/*
 * Checks the engine's EngineTables after Build against hand-worked figures: line numbering and
 * shape counts, near-column masks, mirrored triple ids, and the value and bound conversions.
 * Besides the spot values, the line and triple tests sweep the whole table.
 */
#include <gtest/gtest.h>

#include "engine/engine_tables.h"

namespace koldrix {
namespace {

class TablesTest : public ::testing::Test {
 protected:
  // Every test reads t only after Build has filled it.
  void SetUp() override { t.Build(); }
  EngineTables t;
};

TEST_F(TablesTest, LineTableKeepsItsNumbering) {
  using Line = std::array<uint8_t, 4>;
  EXPECT_EQ(t.LineTable[1], (Line{0x11, 0x12, 0x13, 0x14}));
  EXPECT_EQ(t.LineTable[2], (Line{0x11, 0x21, 0x31, 0x41}));
  EXPECT_EQ(t.LineTable[3], (Line{0x11, 0x22, 0x33, 0x44}));
  EXPECT_EQ(t.LineTable[4], (Line{0x21, 0x22, 0x23, 0x24}));
  EXPECT_EQ(t.LineTable[13], (Line{0x41, 0x32, 0x23, 0x14}));
  EXPECT_EQ(t.LineTable[126], (Line{0x49, 0x59, 0x69, 0x79}));

  // Shape counts on a 9 x 7 field: 6 horizontal starts in each of 7 rows give 42, 9 columns times
  // 4 vertical starts give 36, and 6 x 4 starts for each diagonal give 24.
  int horizontal = 0, vertical = 0, rising = 0, falling = 0;
  for (int l = 1; l <= EngineTables::kLines; ++l) {
    const int dc = CellColumn(t.LineTable[l][1]) - CellColumn(t.LineTable[l][0]);
    const int dr = CellRow(t.LineTable[l][1]) - CellRow(t.LineTable[l][0]);
    // The step between the first two cells must repeat, so each line is four adjacent cells in a
    // straight run.
    for (int k = 1; k < 4; ++k) {  // four consecutive cells on the field
      EXPECT_EQ(CellColumn(t.LineTable[l][k]) - CellColumn(t.LineTable[l][k - 1]), dc);
      EXPECT_EQ(CellRow(t.LineTable[l][k]) - CellRow(t.LineTable[l][k - 1]), dr);
    }
    horizontal += dc == 1 && dr == 0;
    vertical += dc == 0 && dr == 1;
    rising += dc == 1 && dr == 1;
    falling += dc == 1 && dr == -1;
  }
  EXPECT_EQ(horizontal, 42);
  EXPECT_EQ(vertical, 36);
  EXPECT_EQ(rising, 24);
  EXPECT_EQ(falling, 24);
}

TEST_F(TablesTest, NearColumnsSpanThreeColumnsEachWay) {
  const std::array<uint16_t, 10> expected{0, 0x01E, 0x03E, 0x07E, 0x0FE, 0x1FC, 0x3F8, 0x3F0, 0x3E0, 0x3C0};
  EXPECT_EQ(t.NearColumns, expected);
}

TEST_F(TablesTest, TripleIdsPairMirroredOrders) {
  auto id = [&](int i, int j, int k) { return t.TripleIds[(i << 8) | (j << 4) | k]; };
  EXPECT_EQ(id(1, 2, 3), 1);
  EXPECT_EQ(id(3, 2, 1), 1);
  EXPECT_EQ(id(1, 2, 4), 2);
  EXPECT_EQ(id(1, 3, 2), 8);
  EXPECT_EQ(id(2, 1, 3), 57);
  EXPECT_EQ(id(8, 7, 9), 252);
  EXPECT_EQ(id(9, 7, 8), 252);
  EXPECT_EQ(id(1, 1, 2), 0);
  EXPECT_EQ(id(1, 2, 2), 0);
  EXPECT_EQ(id(1, 2, 1), 0);

  // Every id 1..252 names exactly one mirrored pair of triples of different columns.
  std::array<int, 253> uses{};
  // Every ordered triple is visited. Its mirror is a different key unless i == k, where the id is
  // 0, so each nonzero id is counted twice and invalid triples pile into uses[0].
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 9; ++j)
      for (int k = 1; k <= 9; ++k) {
        const int v = id(i, j, k);
        EXPECT_EQ(v != 0, i != j && j != k && i != k);
        EXPECT_EQ(v, id(k, j, i));
        ++uses[v];
      }
  for (int v = 1; v <= 252; ++v) EXPECT_EQ(uses[v], 2) << v;
}

TEST_F(TablesTest, ValueConversionsMatchTheirRows) {
  const std::array<uint8_t, 21> to_parent{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  const std::array<uint8_t, 21> to_child{20, 20, 19, 18, 17, 16, 15, 14, 13, 12, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  EXPECT_EQ(t.ValueToParent, to_parent);
  EXPECT_EQ(t.BoundToChild, to_child);
  // Round trip: 3 goes to 18 for the child and back to 3.
  for (int x = 1; x <= 20; ++x) EXPECT_EQ(t.ValueToParent[t.BoundToChild[x]], x);
}

}  // namespace
}  // namespace koldrix
