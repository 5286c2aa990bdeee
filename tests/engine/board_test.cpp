/*
 * Tests two engine steps on boards drawn as pictures. FourInRowAt is run over drawn cases and must
 * return the first line direction it finds, or 0 when no four would be completed.
 * CopyBoardToEngine must turn a drawn board into the engine's cell codes and column heights. Each
 * FourInRowAt case builds an engine, builds its tables and copies the board before asking.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "grid_position.h"

namespace koldrix {
namespace {

using test::GridPosition;

// One drawn case: code is the side asked about (1 computer 'O', 2 player 'X'), and expected is the
// direction code (0 none, 1 horizontal, 2 rising, 3 vertical, 4 falling, as the cases show).
struct FourCase {
  const char* name;
  std::array<std::string, 7> rows;  // top row first
  uint8_t code, column, row;
  uint8_t expected;
};

// Lets a failing case print under its name rather than as raw bytes.
void PrintTo(const FourCase& c, std::ostream* os) { *os << c.name; }

class FourInRowTest : public ::testing::TestWithParam<FourCase> {};

TEST_P(FourInRowTest, ReportsTheFirstDirectionInTestOrder) {
  const FourCase& c = GetParam();
  GridPosition game(c.rows);
  FixedTickClock clock;
  Engine engine(game, clock);
  engine.BuildEngineTables();
  engine.CopyBoardToEngine();
  EXPECT_EQ(engine.FourInRowAt(c.code, c.column, c.row), c.expected);
}

// The last argument names each instance after its case, so failures read as GapInFive and so on.
INSTANTIATE_TEST_SUITE_P(
    Cases, FourInRowTest,
    ::testing::Values(
        // The tested cell is empty: its own content is never read; two and two make five.
        FourCase{"GapInFive", {".........", ".........", ".........", ".........", ".........", ".........", "XX.XX...."}, 2, 3, 1, 1},
        FourCase{"ThreeIsNotFour", {".........", ".........", ".........", ".........", ".........", ".........", "XX.X....."}, 2, 4, 1, 0},
        FourCase{"OtherSideDoesNotCount", {".........", ".........", ".........", ".........", ".........", ".........", "XX.XX...."}, 1, 3, 1, 0},
        FourCase{"HorizontalBeforeVertical", {".........", ".........", ".........", "XXX......", "OOOX.....", "XOXX.....", "OXOX....."}, 2, 4, 4, 1},
        FourCase{"FallingBeforeVertical", {"X........", ".X.......", "..X......", ".........", "...X.....", "...X.....", "...X....."}, 2, 4, 4, 4},
        FourCase{"Rising", {".........", ".........", ".........", ".........", "..O......", ".O.......", "O........"}, 1, 4, 4, 2},
        FourCase{"VerticalDownwardsOnly", {".........", ".........", ".........", "...X.....", "...X.....", "...X.....", "........."}, 2, 4, 1, 0},
        FourCase{"Vertical", {".........", ".........", ".........", ".........", "...O.....", "...O.....", "...O....."}, 1, 4, 4, 3},
        FourCase{"EdgeScanStopsAtBorder", {"......XX.", ".........", ".........", ".........", ".........", ".........", "........."}, 2, 9, 7, 0},
        FourCase{"EdgeCorner", {".....XXX.", ".........", ".........", ".........", ".........", ".........", "........."}, 2, 9, 7, 1},
        FourCase{"MarkedDiscsReadAsEmpty", {".........", ".........", ".........", ".........", ".........", ".........", "xxx......"}, 2, 4, 1, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(CopyBoardToEngine, TranslatesCodesAndKeepsTheBorderEmpty) {
  // Column 1 holds two marked discs, column 2 a player disc under a computer disc, and column 9
  // one computer disc.
  GridPosition game({".........", ".........", ".........", ".........", ".........", "xO.......", "oX......O"});
  FixedTickClock clock;
  Engine engine(game, clock);
  engine.EngineBoard.fill(7);  // leftovers of an earlier use must all be overwritten
  engine.CopyBoardToEngine();
  // Cells are indexed column * 9 + row, so 1 * 9 + 2 is column 1, row 2.
  EXPECT_EQ(engine.EngineBoard[1 * 9 + 1], 0);  // marked computer disc
  EXPECT_EQ(engine.EngineBoard[1 * 9 + 2], 0);  // marked player disc
  EXPECT_EQ(engine.EngineBoard[2 * 9 + 1], 2);  // player
  EXPECT_EQ(engine.EngineBoard[2 * 9 + 2], 1);  // computer
  EXPECT_EQ(engine.EngineBoard[9 * 9 + 1], 1);
  int nonzero = 0;
  for (uint8_t v : engine.EngineBoard) nonzero += v != 0;
  EXPECT_EQ(nonzero, 3);
  // Marked discs still count in the height, so column 1 is 2; entries 0 and 10 are the empty
  // border.
  const std::array<uint8_t, 11> heights{0, 2, 2, 0, 0, 0, 0, 0, 0, 1, 0};
  EXPECT_EQ(engine.EngineHeights, heights);
}

}  // namespace
}  // namespace koldrix
