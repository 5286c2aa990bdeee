#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/engine.h"
#include "grid_position.h"
#include "position.h"

namespace koldrix {
namespace {

using test::GridPosition;

struct Searcher {
  explicit Searcher(const GameRecordView& game, uint32_t ticks = 0) : clock(ticks), engine(std::make_unique<Engine>(game, clock)) {
    engine->BuildEngineTables();
    engine->SetSearchDepth();
  }
  uint8_t Search() { return engine->SearchMove(1); }
  FixedTickClock clock;
  std::unique_ptr<Engine> engine;
};

TEST(Search, ImmediateWinTakesTheLowestWinningColumnAtOnce) {
  // The computer completes four in column 3 or 7.
  GridPosition game({".........", ".........", ".........", ".........", ".........", "X........", "X..OOO..X"});
  game.move_count = 7;
  game.first_mover = 1;
  game.level = 8;
  Searcher s(game, 4);
  EXPECT_EQ(s.Search(), 3);
  EXPECT_EQ(s.engine->Nodes, 1u);
  EXPECT_EQ(s.engine->ProgressPosition, 100);
}

TEST(Search, ForcedBlockEndsTheSearchInTheFirstSubtree) {
  // The player threatens four in column 5; the heuristic (strategy 0, tick 0) picks column 1.
  GridPosition game({".........", ".........", ".........", ".........", "....X....", "O...X....", "O...X...O"});
  game.move_count = 7;
  game.first_mover = 1;
  game.level = 4;
  Searcher s(game, 0);
  EXPECT_EQ(s.Search(), 5);
  EXPECT_EQ(s.engine->Nodes, 2u);  // ply 1 tries column 1, ply 2 finds the threat
  EXPECT_EQ(s.engine->ReplyValues[1][5], 200);
}

TEST(Search, ForcedBlockWithAnalysisGoesOnAndStillBlocks) {
  GridPosition game({".........", ".........", ".........", ".........", "....X....", "O...X....", "O...X...O"});
  game.move_count = 7;
  game.first_mover = 1;
  game.level = 2;
  game.analysis = true;
  Searcher s(game, 0);
  EXPECT_EQ(s.Search(), 5);
  EXPECT_GT(s.engine->Nodes, 2u);
  // The player's win is recorded only while no move at ply 1 is rated above a loss:
  // columns 1 to 4, tried before the block.
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(s.engine->ReplyValues[c][5], 200) << c;
  for (int c = 6; c <= 9; ++c) EXPECT_EQ(s.engine->ReplyValues[c][5], 0) << c;
}

TEST(Search, FirstThreeMovesUseTheHeuristicAlone) {
  for (uint8_t move_count = 1; move_count <= 3; ++move_count) {
    GridPosition game(test::EmptyRows());
    game.move_count = move_count;
    game.strategy = 1;
    Searcher s(game, 4);  // N = 5 among columns 4, 5, 6
    EXPECT_EQ(s.Search(), 5);
    EXPECT_EQ(s.engine->Nodes, 0u);
    EXPECT_EQ(s.engine->ProgressPosition, 100);  // the bar still fills
  }
}

TEST(Search, LevelOnePlaysTheFirstMoveThatWinsWhateverTheReply) {
  // Column 3 makes an open three (2 and 6 both win next); columns 1 and 2, tried first, do not.
  GridPosition game({".........", ".........", ".........", ".........", ".........", "........X", "...OO...X"});
  game.move_count = 5;
  game.first_mover = 1;
  game.level = 1;
  Searcher s(game, 0);
  EXPECT_EQ(s.Search(), 3);
  EXPECT_EQ(s.engine->PlyAlpha[1], 19);
  EXPECT_EQ(s.engine->PlyBeta[1], 19);
}

TEST(Search, NothingForcedKeepsTheHeuristicColumn) {
  Position game;
  ASSERT_EQ(game.Load("1919"), "");
  game.Level_ = 1;
  for (uint32_t ticks = 0; ticks < 9; ++ticks) {
    Searcher s(game, ticks);  // strategy 0: all nine columns tie, N = ticks + 1
    EXPECT_EQ(s.Search(), ticks + 1);
  }
}

TEST(Search, DepthIsLoweredNearAFullBoardAndStaysLowered) {
  // 61 discs, no four in a row: two empty cells remain.
  Position game;
  ASSERT_EQ(game.Load("5345122687678455444643962483973228865293732378667119871999111"), "");
  game.Level_ = 8;
  Searcher s(game);
  EXPECT_EQ(s.engine->SearchDepth, 17);
  EXPECT_EQ(s.Search(), 5);
  EXPECT_EQ(s.engine->SearchDepth, 2);
  EXPECT_EQ(s.engine->Nodes, 2u);
  s.engine->SetSearchDepth();
  EXPECT_EQ(s.engine->SearchDepth, 17);

  // One empty cell: the search steps one ply beyond its depth onto a full board and ends there.
  ASSERT_EQ(game.Load("39444135318999644918744217185251591338663535765276772792662288"), "");
  Searcher last(game);
  EXPECT_EQ(last.Search(), 8);
  EXPECT_EQ(last.engine->SearchDepth, 1);
  EXPECT_EQ(last.engine->Nodes, 2u);  // ply 1, and ply 2 on the full board
}

TEST(Search, TranspositionsOnlyFromDepthSix) {
  Position game;
  ASSERT_EQ(game.Load("4455"), "");
  auto used = [](const Engine& e) {
    for (const auto& row : e.Transpositions) {
      for (const auto& entry : row) {
        if (entry.Stamp != 0) return true;
      }
    }
    return false;
  };
  game.Level_ = 2;  // depth 5
  Searcher shallow(game);
  shallow.Search();
  EXPECT_EQ(shallow.engine->TranspositionDepth, 0);
  EXPECT_FALSE(used(*shallow.engine));

  ASSERT_EQ(game.Load("1234"), "");
  game.Level_ = 3;  // depth 7
  Searcher deeper(game);
  deeper.Search();
  EXPECT_EQ(deeper.engine->TranspositionDepth, 4);
  EXPECT_TRUE(used(*deeper.engine));
}

TEST(Search, AlwaysReturnsAnOpenColumnAndFillsTheBar) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 300; ++round) {
    std::string moves;
    std::array<int, 10> heights{};
    const int length = static_cast<int>(rng() % 62);
    Position game;
    for (int i = 0; i < length; ++i) {
      int c = 0;
      do {
        c = static_cast<int>(rng() % 9) + 1;
      } while (heights[c] >= 7);
      moves += static_cast<char>('0' + c);
      if (!game.Load(moves).empty()) {
        moves.pop_back();
        break;
      }
      ++heights[c];
    }
    if (moves.empty()) moves = "-";
    ASSERT_EQ(game.Load(moves), "") << moves;
    game.Level_ = static_cast<uint8_t>(rng() % 3 + 1);
    game.Strategy_ = static_cast<uint8_t>(rng() % 8);
    game.Analysis = rng() % 2 == 0;
    Searcher s(game, static_cast<uint32_t>(rng()));
    const uint8_t column = s.Search();
    ASSERT_GE(column, 1) << moves;
    ASSERT_LE(column, 9) << moves;
    EXPECT_LT(game.ColumnHeight(column), 7) << moves;
    EXPECT_EQ(s.engine->ProgressPosition, 100) << moves;
  }
}

}  // namespace
}  // namespace koldrix
