#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/engine.h"
#include "engine/position_record.h"
#include "grid_position.h"

namespace koldrix {
namespace {

using test::GridRecord;

// One engine over one record, searched as the computer's turn searches.
struct Searcher {
  explicit Searcher(const PositionRecord& record, uint32_t ticks = 0)
      : game(record), clock(ticks), engine(std::make_unique<Engine>(game, clock)) {
    engine->BuildEngineTables();
  }
  const SearchReport& Search() { return engine->Analyse(); }
  PositionRecord game;
  FixedTickClock clock;
  std::unique_ptr<Engine> engine;
};

PositionRecord FromMoves(const std::string& moves, uint8_t level) {
  Position position;
  EXPECT_EQ(Position::FromMoves(moves, position), "") << moves;
  PositionRecord record(position);
  record.level = level;
  return record;
}

TEST(Search, ImmediateWinTakesTheLowestWinningColumnAtOnce) {
  // The computer completes four in column 3 or 7.
  PositionRecord game = GridRecord({".........", ".........", ".........", ".........", ".........", "X........", "X..OOO..X"});
  game.move_count = 7;
  game.first_mover = 1;
  game.level = 8;
  Searcher s(game, 4);
  const SearchReport& report = s.Search();
  EXPECT_EQ(report.Column, 3);
  EXPECT_EQ(report.Nodes, 1u);
  EXPECT_EQ(s.engine->ProgressPosition, 100);
}

TEST(Search, ForcedBlockEndsTheSearchInTheFirstSubtree) {
  // The player threatens four in column 5; the heuristic (strategy 0, tick 0) picks column 1.
  PositionRecord game = GridRecord({".........", ".........", ".........", ".........", "....X....", "O...X....", "O...X...O"});
  game.move_count = 7;
  game.first_mover = 1;
  game.level = 4;
  const SearchReport report = Searcher(game, 0).Search();
  EXPECT_EQ(report.Column, 5);
  EXPECT_EQ(report.Nodes, 2u);  // ply 1 tries column 1, ply 2 finds the threat
}

TEST(Search, ForcedBlockWithAnalysisGoesOnAndStillBlocks) {
  PositionRecord game = GridRecord({".........", ".........", ".........", ".........", "....X....", "O...X....", "O...X...O"});
  game.move_count = 7;
  game.first_mover = 1;
  game.level = 2;
  game.analysis = true;
  const SearchReport report = Searcher(game, 0).Search();
  EXPECT_EQ(report.Column, 5);
  EXPECT_GT(report.Nodes, 2u);
}

TEST(Search, FirstThreeMovesUseTheHeuristicAlone) {
  for (uint8_t move_count = 1; move_count <= 3; ++move_count) {
    PositionRecord game = GridRecord(test::EmptyRows());
    game.move_count = move_count;
    game.strategy = 1;
    Searcher s(game, 4);  // N = 5 among columns 4, 5, 6
    EXPECT_EQ(s.Search().Column, 5);
    EXPECT_EQ(s.engine->Report().Nodes, 0u);
    EXPECT_EQ(s.engine->ProgressPosition, 100);  // the bar still fills
  }
}

TEST(Search, LevelOnePlaysTheFirstMoveThatWinsWhateverTheReply) {
  // Column 3 makes an open three (2 and 6 both win next); columns 1 and 2, tried first, do not.
  PositionRecord game = GridRecord({".........", ".........", ".........", ".........", ".........", "........X", "...OO...X"});
  game.move_count = 5;
  game.first_mover = 1;
  game.level = 1;
  const SearchReport report = Searcher(game, 0).Search();
  EXPECT_EQ(report.Column, 3);
  // Ply 1 (1 node) tries column 1 (2 nodes: no result), column 2 (3 nodes: the first
  // reply lets the computer win, the second blocks), then column 3 (1 + 9 nodes: every
  // reply loses). Its value 19 reaches ply 1's bound, so columns 4 to 9 are never tried.
  EXPECT_EQ(report.Nodes, 16u);
}

TEST(Search, NothingForcedKeepsTheHeuristicColumn) {
  const PositionRecord game = FromMoves("1919", 1);
  for (uint32_t ticks = 0; ticks < 9; ++ticks) {
    EXPECT_EQ(Searcher(game, ticks).Search().Column, ticks + 1);  // strategy 0: all nine columns tie, N = ticks + 1
  }
}

TEST(Search, DepthIsLoweredNearAFullBoardAndStaysLowered) {
  // 61 discs, no four in a row: two empty cells remain.
  Searcher s(FromMoves("5345122687678455444643962483973228865293732378667119871999111", 8));
  s.engine->SetSearchDepth();
  EXPECT_EQ(s.engine->SearchDepth, 17);
  EXPECT_EQ(s.engine->SearchMove(1), 5);
  EXPECT_EQ(s.engine->Report().Depth, 2);
  EXPECT_EQ(s.engine->Report().Nodes, 2u);
  EXPECT_EQ(s.engine->SearchDepth, 2);
  s.engine->SetSearchDepth();
  EXPECT_EQ(s.engine->SearchDepth, 17);

  // One empty cell: the search steps one ply beyond its depth onto a full board and ends there.
  const SearchReport last = Searcher(FromMoves("39444135318999644918744217185251591338663535765276772792662288", 8)).Search();
  EXPECT_EQ(last.Column, 8);
  EXPECT_EQ(last.Depth, 1);
  EXPECT_EQ(last.Nodes, 2u);  // ply 1, and ply 2 on the full board
}

TEST(Search, AlwaysReturnsAnOpenColumnAndFillsTheBar) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 300; ++round) {
    // Random play that stops before anyone completes four.
    std::string moves;
    Position position;
    const int length = static_cast<int>(rng() % 62);
    for (int i = 0; i < length; ++i) {
      int c = 0;
      do {
        c = static_cast<int>(rng() % 9) + 1;
      } while (position.IsFull(c));
      moves += static_cast<char>('0' + c);
      if (!Position::FromMoves(moves, position).empty()) {
        moves.pop_back();
        break;
      }
    }
    ASSERT_EQ(Position::FromMoves(moves.empty() ? "-" : moves, position), "") << moves;
    PositionRecord game(position);
    game.level = static_cast<uint8_t>(rng() % 3 + 1);
    game.strategy = static_cast<uint8_t>(rng() % 8);
    game.analysis = rng() % 2 == 0;
    Searcher s(game, static_cast<uint32_t>(rng()));
    const uint8_t column = s.Search().Column;
    ASSERT_GE(column, 1) << moves;
    ASSERT_LE(column, 9) << moves;
    EXPECT_FALSE(position.IsFull(column)) << moves;
    EXPECT_EQ(s.engine->ProgressPosition, 100) << moves;
  }
}

}  // namespace
}  // namespace koldrix
