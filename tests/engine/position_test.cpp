// The position type: built from a move list, its four-in-a-row tests, and the game
// record's reading of cell states.
#include <gtest/gtest.h>

#include "engine/position.h"
#include "grid_position.h"

namespace koldrix {
namespace {

using test::GridPosition;

// One FourInRowAt query: seven row strings, top row first, the side asked about, the cell's
// 1-based column and row (row 1 is the last string), and the expected direction.
struct FourCase {
  const char* name;
  std::array<std::string, 7> rows;  // top row first
  EngineCode code;
  int column, row;
  LineDirection expected;
};

// Lets gtest name a failing case by its name instead of dumping the struct.
void PrintTo(const FourCase& c, std::ostream* os) { *os << c.name; }

class FourInRowTest : public ::testing::TestWithParam<FourCase> {};

// HorizontalBeforeVertical and FallingBeforeVertical complete two directions at one cell, so they
// fix which direction wins.
TEST_P(FourInRowTest, ReportsTheFirstDirectionInTestOrder) {
  const FourCase& c = GetParam();
  EXPECT_EQ(GridPosition(c.rows).FourInRowAt(c.code, c.column, c.row), c.expected);
}

constexpr EngineCode kComputer = EngineCode::Computer;
constexpr EngineCode kPlayer = EngineCode::Player;

// In VerticalDownwardsOnly the three X stand in rows 2 to 4 of column 4 and the cell is row 1
// below them, so no line is found. In EdgeCorner three X to the left of column 9 in row 7 are
// enough, while EdgeScanStopsAtBorder has only two.
INSTANTIATE_TEST_SUITE_P(
    Cases, FourInRowTest,
    ::testing::Values(
        // The tested cell is empty: its own content is never read; two and two make five.
        FourCase{"GapInFive", {".........", ".........", ".........", ".........", ".........", ".........", "XX.XX...."}, kPlayer, 3, 1, LineDirection::Horizontal},
        FourCase{"ThreeIsNotFour", {".........", ".........", ".........", ".........", ".........", ".........", "XX.X....."}, kPlayer, 4, 1, LineDirection::None},
        FourCase{"OtherSideDoesNotCount", {".........", ".........", ".........", ".........", ".........", ".........", "XX.XX...."}, kComputer, 3, 1, LineDirection::None},
        FourCase{"HorizontalBeforeVertical", {".........", ".........", ".........", "XXX......", "OOOX.....", "XOXX.....", "OXOX....."}, kPlayer, 4, 4, LineDirection::Horizontal},
        FourCase{"FallingBeforeVertical", {"X........", ".X.......", "..X......", ".........", "...X.....", "...X.....", "...X....."}, kPlayer, 4, 4, LineDirection::Falling},
        FourCase{"Rising", {".........", ".........", ".........", ".........", "..O......", ".O.......", "O........"}, kComputer, 4, 4, LineDirection::Rising},
        FourCase{"VerticalDownwardsOnly", {".........", ".........", ".........", "...X.....", "...X.....", "...X.....", "........."}, kPlayer, 4, 1, LineDirection::None},
        FourCase{"Vertical", {".........", ".........", ".........", ".........", "...O.....", "...O.....", "...O....."}, kComputer, 4, 4, LineDirection::Vertical},
        FourCase{"EdgeScanStopsAtBorder", {"......XX.", ".........", ".........", ".........", ".........", ".........", "........."}, kPlayer, 9, 7, LineDirection::None},
        FourCase{"EdgeCorner", {".....XXX.", ".........", ".........", ".........", ".........", ".........", "........."}, kPlayer, 9, 7, LineDirection::Horizontal},
        FourCase{"MarkedDiscsReadAsEmpty", {".........", ".........", ".........", ".........", ".........", ".........", "xxx......"}, kPlayer, 4, 1, LineDirection::None},
        FourCase{"NoSideIsNoLine", {".........", ".........", ".........", ".........", ".........", ".........", "........."}, EngineCode::Empty, 5, 1, LineDirection::None}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Sides are set by counting back from the last move, the player's. "4455": moves 4, 3, 2 and 1 are
// player, computer, player, computer. "445": player, computer, player.
TEST(Position, MovesAlternateBackwardsFromThePlayersLastMove) {
  struct Case {
    const char* moves;
    std::vector<std::pair<int, EngineCode>> bottom_up;  // column 4's discs, then column 5's
  };
  // An even count: the computer began; an odd count: the player did.
  for (const Case& c : {Case{"4455", {{4, kComputer}, {4, kPlayer}, {5, kComputer}, {5, kPlayer}}},
                        Case{"445", {{4, kPlayer}, {4, kComputer}, {5, kPlayer}}}}) {
    Position position;
    ASSERT_EQ(Position::FromMoves(c.moves, position), "") << c.moves;
    std::array<int, 10> row{};
    // row[column] counts the discs seen so far in each column, so each expected disc is checked
    // one row above the last.
    for (const auto& [column, code] : c.bottom_up) EXPECT_EQ(position.At(column, ++row[column]), code) << c.moves;
    EXPECT_EQ(position.Height(4), row[4]);
    EXPECT_EQ(position.Height(5), row[5]);
    EXPECT_EQ(position.MoveCount(), std::string_view(c.moves).size());
    // After any legal move list the computer is to move, because the last move is the player's.
    EXPECT_EQ(position.SideToMove(), kComputer);
  }
  Position empty;
  // "-" stands for no moves and gives the default position.
  ASSERT_EQ(Position::FromMoves("-", empty), "");
  EXPECT_EQ(empty, Position());
}

TEST(Position, BadMovesNameTheFirstWrongMove) {
  // 63 moves fill every cell of the 9 by 7 board.
  const std::string fullBoard = "113112112122322323343345447445465755655766766869778789989889899";  // no four anywhere
  struct Case {
    std::string moves, error;
  };
  // Moves are counted from 1. A bad byte is echoed whole when it starts a valid UTF-8 character
  // and escaped otherwise. The first wrong move is reported even when the string runs far past the
  // board's size. In "11223344x" the move after the win is reported before the bad character at
  // move 9.
  for (const Case& c : {
           Case{"", "no moves given (use - for an empty board)"},
           Case{"12a", "move 3 is not a column 1..9: 'a'"},
           Case{"0", "move 1 is not a column 1..9: '0'"},
           Case{"1\n", "move 2 is not a column 1..9: '\\n'"},
           Case{"12\xC3\xA9", "move 3 is not a column 1..9: '\xC3\xA9'"},  // a whole UTF-8 character
           Case{"12\xFF", "move 3 is not a column 1..9: '\\xFF'"},         // a byte that is no UTF-8
           Case{"11111111", "move 8 goes into full column 1"},
           Case{"11111111" + std::string(492, '2'), "move 8 goes into full column 1"},  // not "the board is full"
           Case{"1212121", "the player already has four in a row"},
           Case{"11223344", "move 8 comes after the game was won: the computer has four in a row with move 7"},
           Case{"11223344x", "move 8 comes after the game was won: the player has four in a row with move 7"},
           Case{fullBoard, "the board is full: the computer has no move to make"},
           Case{fullBoard + "1", "move 64 goes into full column 1"},
       }) {
    // A fresh position for each case, so no case sees another's discs.
    Position position;
    EXPECT_EQ(Position::FromMoves(c.moves, position), c.error) << c.moves;
  }
}

TEST(Position, FourInRowNamesTheSideThatHasOne) {
  EXPECT_EQ(Position().FourInRow(), EngineCode::Empty);
  // The player's four lies in row 2, on top of row 1.
  EXPECT_EQ(GridPosition({".........", ".........", ".........", ".........", ".........", "..XXXX...", "..OOOXO.."}).FourInRow(),
            kPlayer);
  // The computer's four stands in column 1, rows 1 to 4.
  EXPECT_EQ(GridPosition({".........", ".........", ".........", "O........", "O........", "O.......X", "O......XX"}).FourInRow(),
            kComputer);
  // Marked discs read as empty, so a marked line is no longer a four.
  EXPECT_EQ(GridPosition({".........", ".........", ".........", ".........", ".........", ".........", "xxxx....."}).FourInRow(),
            EngineCode::Empty);
}

TEST(Position, TrialDiscsComeOffAgainAndPlayAlternates) {
  Position position;
  ASSERT_EQ(Position::FromMoves("5", position), "");
  const Position before = position;
  // Drop counts as a move: after "5" the count goes from 1 to 2.
  position.Drop(5, kComputer);
  EXPECT_EQ(position.At(5, 2), kComputer);
  EXPECT_EQ(position.MoveCount(), 2);
  position.Lift(5);
  // Lift restores the disc's cell and the move count, so the position compares equal to the copy.
  EXPECT_EQ(position, before);

  // After "5" the computer is to move, so Play alternates computer, player and leaves the computer
  // to move.
  position.Play(3);
  position.Play(3);
  EXPECT_EQ(position.At(3, 1), kComputer);
  EXPECT_EQ(position.At(3, 2), kPlayer);
  EXPECT_EQ(position.SideToMove(), kComputer);
}

// A column keeps the height the record gives, its marked cells (read as empty) and all.
TEST(Position, MarkedCellsReadEmptyUnderTheRecordedHeight) {
  // Column 1 holds a marked player disc on a marked computer disc; column 2 holds player then
  // computer; column 9 holds one computer disc.
  const Position marked = GridPosition({".........", ".........", ".........", ".........", ".........", "xO.......", "oX......O"});
  EXPECT_EQ(marked.Height(1), 2);
  EXPECT_EQ(marked.At(1, 1), EngineCode::Empty);
  EXPECT_EQ(marked.At(1, 2), EngineCode::Empty);
  EXPECT_EQ(marked.At(2, 1), kPlayer);
  EXPECT_EQ(marked.At(2, 2), kComputer);
  // Columns outside 1 to 9 have height 0.
  EXPECT_EQ(marked.Height(0), 0);
  EXPECT_EQ(marked.Height(10), 0);
  // All five discs count as moves, the marked ones too.
  EXPECT_EQ(marked.MoveCount(), 5);
}

}  // namespace
}  // namespace koldrix
