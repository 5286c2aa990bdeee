// The search's bitboard answer to "would a disc here complete four?" must agree with
// the position's FourInRowAt on every playable cell of many random boards.
#include <gtest/gtest.h>

#include <random>

#include "engine/bitboard.h"
#include "engine/engine_tables.h"
#include "engine/position.h"

namespace koldrix {
namespace {

class BitboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_tables.Build();
    tables.Build(engine_tables);
  }
  EngineTables engine_tables;
  BitboardTables tables;
};

TEST_F(BitboardTest, WinningCellsAgreeWithFourInRowAt) {
  std::mt19937 rng(7);
  int wins_seen = 0;
  for (int round = 0; round < 3000; ++round) {
    // Random discs with gravity, owner chosen at random; fours are allowed here.
    Position position;
    std::array<Bits, 2> discs{};
    const int count = static_cast<int>(rng() % 64);
    for (int i = 0; i < count; ++i) {
      const int c = static_cast<int>(rng() % 9) + 1;
      if (position.IsFull(c)) continue;
      const int side = static_cast<int>(rng() % 2);
      position.Drop(c, side == 0 ? EngineCode::Computer : EngineCode::Player);
      discs[side] |= CellBit(c, position.Height(c));
    }
    for (int side = 0; side < 2; ++side) {
      const Bits wins = tables.WinningCells(discs[side]);
      const EngineCode code = side == 0 ? EngineCode::Computer : EngineCode::Player;
      for (int c = 1; c <= 9; ++c) {
        if (position.IsFull(c)) continue;
        const int r = position.Height(c) + 1;
        const bool four = position.FourInRowAt(code, c, r) != LineDirection::None;
        ASSERT_EQ((wins & CellBit(c, r)) != 0, four) << "round " << round << " column " << c << " side " << side;
        wins_seen += four;
      }
    }
  }
  EXPECT_GT(wins_seen, 1000);  // the boards did hold many wins
}

TEST_F(BitboardTest, WinningCellsGrowByTheLinesThroughEachNewDisc) {
  std::mt19937 rng(11);
  for (int round = 0; round < 2000; ++round) {
    Bits discs = 0, wins = 0;
    std::array<int, 10> heights{};
    for (int i = 0; i < 20; ++i) {
      // One side's discs, stacked as in a game (the other side's discs in between
      // leave gaps in the column, as the game does).
      const int c = static_cast<int>(rng() % 9) + 1;
      heights[c] += 1 + static_cast<int>(rng() % 2);
      if (heights[c] > 7) continue;
      const int index = CellIndex(c, heights[c]);
      discs |= Bits{1} << index;
      wins |= tables.WinningCellsThrough(index, discs);
      // Equal on the playable cells, the only ones the search asks about.
      Bits playable = 0;
      for (int col = 1; col <= 9; ++col) {
        if (heights[col] < 7) playable |= CellBit(col, heights[col] + 1);
      }
      ASSERT_EQ(wins & playable, tables.WinningCells(discs) & playable);
    }
  }
}

TEST_F(BitboardTest, ColumnSetsAndCellColumns) {
  EXPECT_EQ(tables.CellsOfColumns(0), 0u);
  EXPECT_EQ(tables.CellsOfColumns(1), 0u);  // bit 0 names no column
  EXPECT_EQ(tables.CellsOfColumns(1u << 1), Bits{0x7F});
  EXPECT_EQ(tables.CellsOfColumns(1u << 9), Bits{0x7F} << 56);
  EXPECT_EQ(tables.CellsOfColumns(kAllColumns), kAllCells);
  for (int c = 1; c <= 9; ++c) {
    EXPECT_EQ(tables.ColumnsFrom[c], kAllCells & ~((Bits{1} << CellIndex(c, 1)) - 1)) << c;
    EXPECT_EQ(tables.NearCells[c], tables.CellsOfColumns(engine_tables.NearColumns[c])) << c;
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(tables.CellColumnOf[CellIndex(c, r)], c);
  }
}

TEST(Bitboard, CellAboveStopsAtTheTopRow) {
  EXPECT_EQ(CellAbove(CellBit(3, 1)), CellBit(3, 2));
  EXPECT_EQ(CellAbove(CellBit(3, 7)), 0u);  // not the next column's bottom cell
  EXPECT_EQ(CellAbove(CellBit(9, 7)), 0u);
}

}  // namespace
}  // namespace koldrix
