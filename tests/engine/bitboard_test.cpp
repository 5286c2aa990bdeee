// The search's bitboard answer to "would a disc here complete four?" must agree with
// FourInRowAt on every playable cell of many random boards.
#include <gtest/gtest.h>

#include <random>

#include "engine/engine.h"
#include "position.h"

namespace koldrix {
namespace {

TEST(Bitboard, WinningCellsAgreeWithFourInRowAt) {
  std::mt19937 rng(7);
  Position position;
  FixedTickClock clock;
  Engine engine(position, clock);
  engine.BuildEngineTables();
  int wins_seen = 0;
  for (int round = 0; round < 3000; ++round) {
    // Random discs with gravity, owner chosen at random; fours are allowed here.
    std::array<Bits, 2> discs{};
    std::array<int, 10> heights{};
    engine.EngineBoard.fill(0);
    const int count = static_cast<int>(rng() % 64);
    for (int i = 0; i < count; ++i) {
      const int c = static_cast<int>(rng() % 9) + 1;
      if (heights[c] == 7) continue;
      const int r = ++heights[c];
      const int side = static_cast<int>(rng() % 2);
      engine.EngineBoard[c * 9 + r] = static_cast<uint8_t>(side + 1);
      discs[side] |= CellBit(c, r);
    }
    for (int side = 0; side < 2; ++side) {
      const Bits wins = engine.Bitboards.WinningCells(discs[side]);
      for (int c = 1; c <= 9; ++c) {
        if (heights[c] == 7) continue;
        const int r = heights[c] + 1;
        const bool four = engine.FourInRowAt(static_cast<uint8_t>(side + 1), static_cast<uint8_t>(c), static_cast<uint8_t>(r)) != 0;
        ASSERT_EQ((wins & CellBit(c, r)) != 0, four) << "round " << round << " column " << c << " side " << side;
        wins_seen += four;
      }
    }
  }
  EXPECT_GT(wins_seen, 1000);  // the boards did hold many wins
}

TEST(Bitboard, WinningCellsGrowByTheLinesThroughEachNewDisc) {
  std::mt19937 rng(11);
  Position position;
  FixedTickClock clock;
  Engine engine(position, clock);
  engine.BuildEngineTables();
  const BitboardTables& t = engine.Bitboards;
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
      wins |= t.WinningCellsThrough(index, discs);
      // Equal on the playable cells, the only ones the search asks about.
      Bits playable = 0;
      for (int col = 1; col <= 9; ++col) {
        if (heights[col] < 7) playable |= CellBit(col, heights[col] + 1);
      }
      ASSERT_EQ(wins & playable, t.WinningCells(discs) & playable);
    }
  }
}

TEST(Bitboard, ColumnSetsAndCellColumns) {
  Position position;
  FixedTickClock clock;
  Engine engine(position, clock);
  engine.BuildEngineTables();
  const BitboardTables& t = engine.Bitboards;
  EXPECT_EQ(t.CellsOfColumns(0), 0u);
  EXPECT_EQ(t.CellsOfColumns(1), 0u);  // bit 0 names no column
  EXPECT_EQ(t.CellsOfColumns(1u << 1), Bits{0x7F});
  EXPECT_EQ(t.CellsOfColumns(1u << 9), Bits{0x7F} << 56);
  EXPECT_EQ(t.CellsOfColumns(kAllColumns), (Bits{1} << 63) - 1);
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(t.CellColumnOf[CellIndex(c, r)], c);
  }
}

}  // namespace
}  // namespace koldrix
