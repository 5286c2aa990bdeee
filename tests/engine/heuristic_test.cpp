#include <gtest/gtest.h>

#include "engine/engine.h"
#include "grid_position.h"

namespace koldrix {
namespace {

using test::EmptyRows;
using test::GridRecord;

struct Rated {
  uint8_t column;
  std::array<uint16_t, 10> scores;
};

// The heuristic alone: a computer's move among the first three of a game is not searched.
Rated Rate(PositionRecord game, uint32_t ticks) {
  game.move_count = 1;
  FixedTickClock clock(ticks);
  Engine engine(game, clock);
  engine.BuildEngineTables();
  const SearchReport& report = engine.Analyse();
  EXPECT_EQ(report.Nodes, 0u);
  EXPECT_EQ(engine.EngineBoard(), game.board);  // trial discs are taken off again
  return {report.Column, report.Heuristic};
}

TEST(Heuristic, EmptyBoardScoresOfEveryStrategy) {
  using S = std::array<uint16_t, 10>;
  const S flat{0, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000};
  const S lines{0, 10006, 10008, 10010, 10014, 10014, 10014, 10010, 10008, 10006};
  const S above{0, 10006, 10006, 10006, 10009, 10009, 10009, 10006, 10006, 10006};
  const S sums{0, 10021, 10026, 10031, 10044, 10044, 10044, 10031, 10026, 10021};
  const std::array<S, 8> expected{flat, lines, flat, lines, above, sums, above, sums};
  for (uint8_t strategy = 0; strategy < 8; ++strategy) {
    PositionRecord game = GridRecord(EmptyRows());
    game.strategy = strategy;
    EXPECT_EQ(Rate(game, 0).scores, expected[strategy]) << "strategy " << int(strategy);
  }
}

TEST(Heuristic, TickCountPicksAmongEqualBestColumns) {
  // Strategy 1 on an empty board: columns 4, 5 and 6 share the best score.
  struct Case {
    uint32_t ticks;
    uint8_t column;
  };
  const Case cases[] = {
      {0, 4}, {1, 5}, {2, 6}, {3, 4}, {4, 5},  // N = 5 walks 4, 5, 6, 4, 5
      {21, 4},                                 // N = 22
      {22, 4},                                 // wraps to N = 1
      {0x80000000u, 6},                        // unsigned: 2^31 mod 22 = 2, N = 3
      {0xFFFFFFFFu, 4},                        // 2^32 - 1 mod 22 = 3, N = 4
  };
  for (const Case& c : cases) {
    PositionRecord game = GridRecord(EmptyRows());
    game.strategy = 1;
    EXPECT_EQ(Rate(game, c.ticks).column, c.column) << c.ticks;
  }
  const PositionRecord game = GridRecord(EmptyRows());
  for (uint32_t t = 0; t < 22; ++t) EXPECT_EQ(Rate(game, t).column, t % 9 + 1);  // strategy 0: all nine tie
}

TEST(Heuristic, FullColumnsScoreZeroAndAreNeverChosen) {
  const PositionRecord game =
      GridRecord({"X.......X", "O.......O", "X.......X", "O.......O", "X.......X", "O.......O", "X.......X"});
  for (uint32_t t = 0; t < 22; ++t) {
    const Rated r = Rate(game, t);
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_EQ(r.scores[9], 0);
    EXPECT_NE(r.column, 1);
    EXPECT_NE(r.column, 9);
  }
  FixedTickClock clock;
  Engine engine(game, clock);
  engine.BuildEngineTables();
  engine.CopyBoardToEngine();
  engine.PickHeuristicColumn();
  EXPECT_EQ(engine.ProgressPosition, 7);  // one progress step per open column
}

TEST(Heuristic, OpponentLinesCountAgainstAColumn) {
  // One player disc at (5, 1) lies on seven lines; a trial disc spoils those it shares.
  PositionRecord game = GridRecord({".........", ".........", ".........", ".........", ".........", ".........", "....X...."});
  game.strategy = 2;
  const Rated r = Rate(game, 1);
  const std::array<uint16_t, 10> expected{0, 9986, 9988, 9990, 9992, 9988, 9992, 9990, 9988, 9986};
  EXPECT_EQ(r.scores, expected);
  EXPECT_EQ(r.column, 6);  // N = 2 of the best columns 4 and 6
}

}  // namespace
}  // namespace koldrix
