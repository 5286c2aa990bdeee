#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/engine.h"
#include "grid_position.h"
#include "progress_recorder.h"

namespace koldrix {
namespace {

using test::GridPosition;

// One engine, searched as the computer's turn searches, with its progress kept.
struct Searcher {
  explicit Searcher(uint32_t ticks = 0) : clock(ticks), engine(std::make_unique<Engine>(clock)) {}
  SearchReport Search(const Position& position, const SearchSettings& settings) {
    progress = test::ProgressRecorder();
    return engine->Search(position, settings, &progress);
  }
  FixedTickClock clock;
  std::unique_ptr<Engine> engine;
  test::ProgressRecorder progress;
};

Position FromMoves(const std::string& moves) {
  Position position;
  EXPECT_EQ(Position::FromMoves(moves, position), "") << moves;
  return position;
}

TEST(Search, ImmediateWinTakesTheLowestWinningColumnAtOnce) {
  // The computer completes four in column 3 or 7.
  const Position position =
      GridPosition({".........", ".........", ".........", ".........", ".........", "X........", "X..OOO..X"});
  Searcher s(4);
  const SearchReport report = s.Search(position, {8, 0, false});
  EXPECT_EQ(report.Column, 3);
  EXPECT_EQ(report.Nodes, 1u);
  EXPECT_TRUE(s.progress.FilledOnce());
}

TEST(Search, ForcedBlockEndsTheSearchInTheFirstSubtree) {
  // The player threatens four in column 5; the heuristic (strategy 0, tick 0) picks column 1.
  const Position position =
      GridPosition({".........", ".........", ".........", ".........", "....X....", "O...X....", "O...X...O"});
  const SearchReport report = Searcher(0).Search(position, {4, 0, false});
  EXPECT_EQ(report.Column, 5);
  EXPECT_EQ(report.Nodes, 2u);  // ply 1 tries column 1, ply 2 finds the threat
}

TEST(Search, ForcedBlockWithAnalysisGoesOnAndStillBlocks) {
  const Position position =
      GridPosition({".........", ".........", ".........", ".........", "....X....", "O...X....", "O...X...O"});
  const SearchReport report = Searcher(0).Search(position, {2, 0, true});
  EXPECT_EQ(report.Column, 5);
  EXPECT_GT(report.Nodes, 2u);
}

TEST(Search, FirstThreeMovesUseTheHeuristicAlone) {
  for (const char* moves : {"-", "1", "19"}) {
    Searcher s(4);
    const Position position = FromMoves(moves);
    const SearchReport report = s.Search(position, {2, 1, true});
    EXPECT_EQ(report.Column, s.engine->RateColumns(position, 1).Column) << moves;
    EXPECT_EQ(report.Nodes, 0u) << moves;
    EXPECT_EQ(report.Replies, (std::array<uint8_t, 10>{})) << moves;
    EXPECT_TRUE(s.progress.FilledOnce()) << moves;  // the bar still fills
  }
  EXPECT_EQ(Searcher(4).Search(Position(), {2, 1, false}).Column, 5);  // N = 5 among columns 4, 5, 6
  EXPECT_GT(Searcher(4).Search(FromMoves("191"), {2, 1, false}).Nodes, 0u);  // the fourth move is searched
}

TEST(Search, LevelOnePlaysTheFirstMoveThatWinsWhateverTheReply) {
  // Column 3 makes an open three (2 and 6 both win next); columns 1 and 2, tried first, do not.
  const Position position =
      GridPosition({".........", ".........", ".........", ".........", ".........", "........X", "...OO...X"});
  const SearchReport report = Searcher(0).Search(position, {1, 0, false});
  EXPECT_EQ(report.Column, 3);
  EXPECT_EQ(report.Depth, 3);
  // Ply 1 (1 node) tries column 1 (2 nodes: no result), column 2 (3 nodes: the first
  // reply lets the computer win, the second blocks), then column 3 (1 + 9 nodes: every
  // reply loses). Its value 19 reaches ply 1's bound, so columns 4 to 9 are never tried.
  EXPECT_EQ(report.Nodes, 16u);
}

TEST(Search, NothingForcedKeepsTheHeuristicColumn) {
  const Position position = FromMoves("1919");
  for (uint32_t ticks = 0; ticks < 9; ++ticks) {
    EXPECT_EQ(Searcher(ticks).Search(position, {1, 0, false}).Column, ticks + 1);  // strategy 0: all nine columns tie, N = ticks + 1
  }
}

TEST(Search, DepthIsLoweredNearAFullBoardForThatSearchAlone) {
  // 61 discs, no four in a row: two empty cells remain.
  const std::string game = "5345122687678455444643962483973228865293732378667119871999111";
  Searcher s;
  const SearchReport near_full = s.Search(FromMoves(game), {8, 0, false});
  EXPECT_EQ(near_full.Column, 5);
  EXPECT_EQ(near_full.Depth, 2);
  EXPECT_EQ(near_full.Nodes, 2u);
  // The same engine then looks the level's 17 moves ahead again, and 2 x 4 + 1 = 9 at level 4.
  EXPECT_EQ(s.Search(FromMoves(game.substr(0, 44)), {8, 0, false}).Depth, 17);
  EXPECT_EQ(s.Search(FromMoves(game.substr(0, 44)), {4, 0, false}).Depth, 9);

  // One empty cell: the search steps one ply beyond its depth onto a full board and ends there.
  const SearchReport last =
      Searcher().Search(FromMoves("39444135318999644918744217185251591338663535765276772792662288"), {8, 0, false});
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
    const SearchSettings settings{static_cast<uint8_t>(rng() % 3 + 1), static_cast<uint8_t>(rng() % 8),
                                  rng() % 2 == 0};
    Searcher s(static_cast<uint32_t>(rng()));
    const uint8_t column = s.Search(position, settings).Column;
    ASSERT_GE(column, 1) << moves;
    ASSERT_LE(column, 9) << moves;
    EXPECT_FALSE(position.IsFull(column)) << moves;
    EXPECT_TRUE(s.progress.FilledOnce()) << moves;
  }
}

}  // namespace
}  // namespace koldrix
