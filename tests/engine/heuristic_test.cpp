#include <gtest/gtest.h>

#include "engine/engine.h"
#include "grid_position.h"
#include "progress_recorder.h"

namespace koldrix {
namespace {

using test::GridPosition;

struct Rated {
  uint8_t column;
  std::array<uint16_t, 10> scores;
};

Rated Rate(const Position& position, uint8_t strategy, uint32_t ticks) {
  FixedTickClock clock(ticks);
  Engine engine(clock);
  const HeuristicChoice choice = engine.RateColumns(position, strategy);
  return {choice.Column, choice.Scores};
}

TEST(Heuristic, EmptyBoardScoresOfEveryStrategy) {
  using S = std::array<uint16_t, 10>;
  const S flat{0, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000};
  const S lines{0, 10006, 10008, 10010, 10014, 10014, 10014, 10010, 10008, 10006};
  const S above{0, 10006, 10006, 10006, 10009, 10009, 10009, 10006, 10006, 10006};
  const S sums{0, 10021, 10026, 10031, 10044, 10044, 10044, 10031, 10026, 10021};
  const std::array<S, 8> expected{flat, lines, flat, lines, above, sums, above, sums};
  for (uint8_t strategy = 0; strategy < 8; ++strategy) {
    EXPECT_EQ(Rate(Position(), strategy, 0).scores, expected[strategy]) << "strategy " << int(strategy);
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
  for (const Case& c : cases) EXPECT_EQ(Rate(Position(), 1, c.ticks).column, c.column) << c.ticks;
  for (uint32_t t = 0; t < 22; ++t) EXPECT_EQ(Rate(Position(), 0, t).column, t % 9 + 1);  // strategy 0: all nine tie
}

TEST(Heuristic, FullColumnsScoreZeroAndAreNeverChosen) {
  const Position position =
      GridPosition({"X.......X", "O.......O", "X.......X", "O.......O", "X.......X", "O.......O", "X.......X"});
  for (uint32_t t = 0; t < 22; ++t) {
    const Rated r = Rate(position, 0, t);
    EXPECT_EQ(r.scores[1], 0);
    EXPECT_EQ(r.scores[9], 0);
    EXPECT_NE(r.column, 1);
    EXPECT_NE(r.column, 9);
  }
  FixedTickClock clock;
  Engine engine(clock);
  test::ProgressRecorder progress;
  engine.RateColumns(position, 0, &progress);
  EXPECT_EQ(progress.steps, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}));  // one progress step per open column
}

TEST(Heuristic, OpponentLinesCountAgainstAColumn) {
  // One player disc at (5, 1) lies on seven lines; a trial disc spoils those it shares.
  const Position position =
      GridPosition({".........", ".........", ".........", ".........", ".........", ".........", "....X...."});
  const Rated r = Rate(position, 2, 1);
  const std::array<uint16_t, 10> expected{0, 9986, 9988, 9990, 9992, 9988, 9992, 9990, 9988, 9986};
  EXPECT_EQ(r.scores, expected);
  EXPECT_EQ(r.column, 6);  // N = 2 of the best columns 4 and 6
}

}  // namespace
}  // namespace koldrix
