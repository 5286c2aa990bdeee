// Checks of the reference engine against hand-worked figures, so that a
// mismatch in the differential test points at the engine and not at us.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "reference_board.h"
#include "reference_engine.h"
#include "reference_readout.h"
#include "reference_search.h"
#include "reference_tables.h"

namespace koldrix::reference {
namespace {

const Tables& SharedTables() {
  static const Tables tables;
  return tables;
}

int Triple(int i, int j, int k) { return SharedTables().tripleIds[(i << 8) | (j << 4) | k]; }

TEST(ReferenceTables, LinesInTheirOrder) {
  const auto& lines = SharedTables().lines;
  using Line = std::array<uint8_t, 4>;
  EXPECT_EQ(lines[1], (Line{0x11, 0x12, 0x13, 0x14}));
  EXPECT_EQ(lines[2], (Line{0x11, 0x21, 0x31, 0x41}));
  EXPECT_EQ(lines[3], (Line{0x11, 0x22, 0x33, 0x44}));
  EXPECT_EQ(lines[4], (Line{0x21, 0x22, 0x23, 0x24}));
  EXPECT_EQ(lines[13], (Line{0x41, 0x32, 0x23, 0x14}));
  EXPECT_EQ(lines[126], (Line{0x49, 0x59, 0x69, 0x79}));

  int horizontal = 0, vertical = 0, rising = 0, falling = 0;
  for (int l = 1; l <= kLines; ++l) {
    const int dc = ColumnOf(lines[l][1]) - ColumnOf(lines[l][0]);
    const int dr = RowOf(lines[l][1]) - RowOf(lines[l][0]);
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

TEST(ReferenceTables, NearColumns) {
  const std::array<uint16_t, 10> expected{0, 0x01E, 0x03E, 0x07E, 0x0FE, 0x1FC, 0x3F8, 0x3F0, 0x3E0, 0x3C0};
  EXPECT_EQ(SharedTables().nearColumns, expected);
}

TEST(ReferenceTables, TripleIdsShareMirroredOrders) {
  EXPECT_EQ(Triple(1, 2, 3), 1);
  EXPECT_EQ(Triple(3, 2, 1), 1);
  EXPECT_EQ(Triple(1, 2, 4), 2);
  EXPECT_EQ(Triple(1, 3, 2), 8);
  EXPECT_EQ(Triple(2, 1, 3), 57);
  EXPECT_EQ(Triple(8, 7, 9), 252);
  EXPECT_EQ(Triple(9, 7, 8), 252);
  EXPECT_EQ(Triple(1, 1, 2), 0);
  EXPECT_EQ(Triple(1, 2, 2), 0);
  EXPECT_EQ(Triple(1, 2, 1), 0);
}

TEST(ReferenceTables, ValueAndBoundConversions) {
  const std::array<uint8_t, 21> toParent{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10,
                                         10, 9,  8,  7,  6,  5,  4,  3,  2,  1};
  const std::array<uint8_t, 21> toChild{20, 20, 19, 18, 17, 16, 15, 14, 13, 12, 10,
                                        9,  8,  7,  6,  5,  4,  3,  2,  1,  0};
  EXPECT_EQ(SharedTables().valueToParent, toParent);
  EXPECT_EQ(SharedTables().boundToChild, toChild);
  for (int x = 1; x <= 20; ++x) EXPECT_EQ(toParent[toChild[x]], x) << x;
}

// A board from (column, row, owner) triples, without the gravity rule.
Board BoardWith(std::initializer_list<std::array<int, 3>> discs) {
  Board board;
  for (const auto& [column, row, owner] : discs) {
    board.cell[column][row] = static_cast<uint8_t>(owner);
    if (board.height[column] < row) board.height[column] = row;
  }
  return board;
}

TEST(ReferenceBoard, LineTest) {
  // Five in a row reads as four.
  EXPECT_EQ(BoardWith({{1, 1, 1}, {2, 1, 1}, {4, 1, 1}, {5, 1, 1}}).CompletesLine(1, 3, 1), kHorizontal);
  // Horizontal and vertical at once: horizontal is tested first.
  EXPECT_EQ(BoardWith({{1, 4, 2}, {2, 4, 2}, {3, 4, 2}, {4, 1, 2}, {4, 2, 2}, {4, 3, 2}}).CompletesLine(2, 4, 4),
            kHorizontal);
  // Falling and vertical at once: falling before vertical.
  EXPECT_EQ(BoardWith({{1, 7, 1}, {2, 6, 1}, {3, 5, 1}, {4, 1, 1}, {4, 2, 1}, {4, 3, 1}}).CompletesLine(1, 4, 4),
            kFalling);
  // Rising diagonal from the corner.
  EXPECT_EQ(BoardWith({{1, 1, 2}, {2, 2, 2}, {3, 3, 2}}).CompletesLine(2, 4, 4), kRising);
  // Only downwards for vertical: three above do not count.
  EXPECT_EQ(BoardWith({{5, 2, 1}, {5, 3, 1}, {5, 4, 1}}).CompletesLine(1, 5, 1), kNoLine);
  EXPECT_EQ(BoardWith({{5, 1, 1}, {5, 2, 1}, {5, 3, 1}}).CompletesLine(1, 5, 4), kVertical);
  // The other side's discs break a line; scans at the edges stop at the rim.
  EXPECT_EQ(BoardWith({{7, 7, 1}, {8, 7, 2}, {9, 7, 1}}).CompletesLine(1, 6, 7), kNoLine);
  EXPECT_EQ(BoardWith({{7, 7, 1}, {8, 7, 1}, {6, 7, 1}}).CompletesLine(1, 9, 7), kHorizontal);
}

TEST(ReferenceBoard, LoadGivesTheLastMoveToThePlayer) {
  Board board;
  int moveCount = 0;
  ASSERT_TRUE(board.Load("455", moveCount));
  EXPECT_EQ(moveCount, 4);
  EXPECT_EQ(board.cell[4][1], kPlayer);
  EXPECT_EQ(board.cell[5][1], kComputer);
  EXPECT_EQ(board.cell[5][2], kPlayer);
  ASSERT_TRUE(board.Load("-", moveCount));
  EXPECT_EQ(moveCount, 1);
  EXPECT_FALSE(board.Load("11111111", moveCount));  // eighth disc in one column
  EXPECT_FALSE(board.Load("12a", moveCount));
  EXPECT_EQ(Analyse("0", 2, 0, false, 0).column, 0);
  EXPECT_EQ(Analyse("1", 9, 0, false, 0).column, 0);
}

TEST(ReferenceHeuristic, EmptyBoardScoresPerStrategy) {
  using Scores = std::array<int, 9>;
  const Scores flat{10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000};
  const Scores lines{10006, 10008, 10010, 10014, 10014, 10014, 10010, 10008, 10006};
  const Scores above{10006, 10006, 10006, 10009, 10009, 10009, 10006, 10006, 10006};
  const Scores cells{10021, 10026, 10031, 10044, 10044, 10044, 10031, 10026, 10021};
  const Scores expected[8] = {flat, lines, flat, lines, above, cells, above, cells};
  for (int strategy = 0; strategy < 8; ++strategy) {
    const Result result = Analyse("", 2, strategy, false, 0);
    EXPECT_EQ(result.heuristic, expected[strategy]) << strategy;
    EXPECT_EQ(result.nodes, 0);
  }
}

TEST(ReferenceHeuristic, TieBreakCountsCyclically) {
  // Best columns 4, 5, 6; N = 5 walks 4, 5, 6, 4, 5.
  EXPECT_EQ(Analyse("", 1, 1, false, 4).column, 5);
  EXPECT_EQ(Analyse("", 1, 1, false, 0).column, 4);
  EXPECT_EQ(Analyse("", 1, 1, false, 2).column, 6);
  // Tick counts of 2^31 and more are taken unsigned: 4294967295 mod 22 = 3, N = 4.
  EXPECT_EQ(Analyse("", 1, 1, false, 4294967295u).column, 4);
  // Strategy 0, all nine equal: N-th column.
  EXPECT_EQ(Analyse("", 1, 0, false, 21).column, 4);
}

TEST(ReferenceHeuristic, FullColumnScoresZeroAndIsNotPlayed) {
  // Column 5 full, alternating owners: no four anywhere.
  const Result result = Analyse("55555551", 1, 0, false, 4);
  EXPECT_EQ(result.heuristic[4], 0);
  EXPECT_NE(result.column, 5);
  EXPECT_EQ(result.column, 6);  // fifth of the eight open columns
}

TEST(ReferenceSearch, SkippedForTheFirstThreeMoves) {
  for (const char* moves : {"", "5", "55"}) {
    const Result result = Analyse(moves, 8, 1, true, 0);
    EXPECT_EQ(result.nodes, 0) << moves;
    // Tick count 0: the leftmost of the best columns.
    const auto best = std::max_element(result.heuristic.begin(), result.heuristic.end());
    EXPECT_EQ(result.column, best - result.heuristic.begin() + 1) << moves;
    EXPECT_EQ(result.replies, (std::array<int, 9>{})) << moves;
    EXPECT_EQ(result.labels, (std::array<std::string, 9>{})) << moves;
  }
}

TEST(ReferenceSearch, LowestImmediateWinIsPlayedAtOnce) {
  // Computer on (4..6, 1): four at 3 or at 7.
  const Result result = Analyse("415169", 3, 1, false, 0);
  EXPECT_EQ(result.column, 3);
  EXPECT_EQ(result.nodes, 1);
}

TEST(ReferenceSearch, ForcedBlockEndsTheSearchWithoutAnalysis) {
  // The player has three in column 5; the heuristic picks column 1.
  const Result result = Analyse("159515", 4, 0, false, 0);
  EXPECT_EQ(result.heuristic[0], 10000);
  EXPECT_EQ(result.column, 5);
  EXPECT_EQ(result.nodes, 2);
}

TEST(ReferenceSearch, DoubleThreatAtLevelOne) {
  // Computer on (3, 1) and (4, 1); 5 (or 2) makes two threats at once.
  const Result fromFive = Analyse("3949", 1, 0, false, 4);
  EXPECT_EQ(fromFive.column, 5);
  EXPECT_EQ(fromFive.depth, 3);
  EXPECT_EQ(fromFive.nodes, 11);  // root, one reply node, nine ply-3 nodes ending at once

  // Trying from column 1: it makes only one threat, 2 is the first double threat.
  EXPECT_EQ(Analyse("3949", 1, 0, false, 0).column, 2);

  const Result analysed = Analyse("3949", 1, 0, true, 4);
  EXPECT_EQ(analysed.column, 5);
  EXPECT_EQ(analysed.nodes, 11);
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(analysed.replies[c], 20) << c;
    EXPECT_EQ(analysed.labels[c], "V1") << c;
  }
}

TEST(ReferenceSearch, TwoThreatsOfThePlayerWithAnalysis) {
  // The player has three in column 5 and three in column 8.
  const std::string moves = "159815982528";
  const Result plain = Analyse(moves, 2, 0, false, 0);
  EXPECT_EQ(plain.column, 5);
  EXPECT_EQ(plain.nodes, 2);
  EXPECT_EQ(plain.replies, (std::array<int, 9>{}));
  EXPECT_EQ(plain.labels, (std::array<std::string, 9>{}));

  // With the readout the block no longer stops the search: every move is
  // tried, each loses at once, and the last block found stays chosen.
  const Result analysed = Analyse(moves, 2, 0, true, 0);
  EXPECT_EQ(analysed.column, 5);
  EXPECT_EQ(analysed.nodes, 10);  // the root and one reply node per move
  EXPECT_EQ(analysed.replies, (std::array<int, 9>{0, 0, 0, 0, 0, 0, 0, 200, 0}));
  EXPECT_EQ(analysed.labels, (std::array<std::string, 9>{"", "", "", "", "", "", "", "W1", ""}));
}

TEST(ReferenceReadout, Texts) {
  const std::pair<int, const char*> cases[] = {{1, "W2"},  {3, "W4"},   {9, "W10"}, {10, " =="}, {11, "V10"},
                                               {15, "V6"}, {20, "V1"},  {200, "W1"}, {0, ""},    {21, ""},
                                               {199, ""},  {201, ""},   {255, ""}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ReadoutText(value), text) << value;
}

// Random positions without a four, by playing random moves that complete none.
std::string RandomPosition(std::mt19937& rng, int moves) {
  for (;;) {
    Board board;
    std::string list;
    for (int k = 0; k < moves; ++k) {
      const uint8_t side = (moves - 1 - k) % 2 == 0 ? kPlayer : kComputer;
      std::array<int, 9> open{};
      int count = 0;
      for (int c = 1; c <= 9; ++c)
        if (!board.IsFull(c) && board.CompletesLine(side, c, board.height[c] + 1) == kNoLine) open[count++] = c;
      if (count == 0) break;
      const int column = open[rng() % count];
      board.Drop(column, side);
      list.push_back(static_cast<char>('0' + column));
    }
    if (static_cast<int>(list.size()) == moves) return list;
  }
}

TEST(ReferenceSearch, DepthIsLoweredToTheEmptyCells) {
  std::mt19937 rng(7);
  const std::string moves = RandomPosition(rng, 61);
  EXPECT_EQ(Analyse(moves, 8, 3, false, 0).depth, 2);
  EXPECT_EQ(Analyse(moves.substr(0, 45), 8, 3, false, 0).depth, 17);
  EXPECT_EQ(Analyse(moves.substr(0, 47), 8, 3, false, 0).depth, 16);
}

TEST(ReferenceSearch, RandomPositionsKeepTheSearchInvariants) {
  std::mt19937 rng(2024);
  const Tables& tables = SharedTables();
  for (int round = 0; round < 400; ++round) {
    const int moveTotal = static_cast<int>(rng() % 63);
    const std::string moves = RandomPosition(rng, moveTotal);
    SearchSettings settings;
    settings.level = static_cast<int>(rng() % 4) + 1;
    settings.strategy = static_cast<int>(rng() % 8);
    settings.analysis = (rng() & 1) != 0;
    settings.ticks = static_cast<uint32_t>(rng());
    Board board;
    ASSERT_TRUE(board.Load(moves, settings.moveCount));
    const Board before = board;
    const SearchReport report = SearchMove(board, tables, settings);
    SCOPED_TRACE(moves);

    ASSERT_GE(report.column, 1);
    ASSERT_LE(report.column, 9);
    EXPECT_FALSE(before.IsFull(report.column));
    EXPECT_EQ(report.depth, std::min(settings.level * 2 + 1, 64 - settings.moveCount));
    EXPECT_EQ(report.nodes == 0, settings.moveCount <= 3);
    EXPECT_LE(report.progressSteps, 90);
    EXPECT_EQ(report.progressAtEnd, 100);
    // Only a full board lets the search look one ply past its depth.
    EXPECT_LE(report.deepestPly, report.depth + 1);
    for (int c = 1; c <= 9; ++c) {
      const int score = report.heuristic.score[c];
      if (before.IsFull(c)) {
        EXPECT_EQ(score, 0);
      } else {
        EXPECT_GE(score, 352);
        EXPECT_LE(score, 19648);
      }
    }
  }
}

}  // namespace
}  // namespace koldrix::reference
