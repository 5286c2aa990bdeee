// The mapping of a board point to a cell and the column marker under the mouse.
#include "game_fixture.h"

namespace koldrix::test {
namespace {

// Board pixel of a point inside cell (column, row), dx/dy from the cell's top-left.
int X(int column, int dx = 20) { return 40 * column + dx; }
int Y(int row, int dy = 20) { return 320 - 40 * row + dy; }

class ColumnMarker : public GameFixture {
 protected:
  void SetUp() override {
    StartFrom("44", 0);  // column 4 holds two discs; the player is to move
    window.draws.clear();
  }
  std::vector<DrawCall> Drawn() {
    auto out = window.draws;
    window.draws.clear();
    return out;
  }
};

TEST_F(ColumnMarker, CellAtPoint) {
  struct Case {
    int x, y, column, row, bits;
  };
  game.ColumnHeights[9] = 7;
  for (const Case tc : {
           Case{X(4), Y(3), 4, 3, 7},          // middle of the next free cell of column 4
           Case{X(4, 12), Y(3, 28), 4, 3, 7},  // corners of the middle square
           Case{X(4, 28), Y(3, 12), 4, 3, 7},
           Case{X(4, 11), Y(3), 4, 3, 5},      // just off the middle square
           Case{X(4), Y(3, 29), 4, 3, 5},
           Case{X(4), Y(4), 4, 4, 3},          // above the next free cell
           Case{X(4), Y(1), 4, 1, 3},          // on a disc
           Case{X(1), Y(1), 1, 1, 7},
           Case{20, Y(1), 0, 1, 2},            // left frame
           Case{X(10), Y(1), 10, 1, 2},        // right frame
           Case{X(4), 20, 4, 8, 2},            // top frame
           Case{X(1), Y(0), 1, 0, 2},          // bottom frame
           Case{X(9), 20, 9, 8, 6},            // above a full column: never 7
           Case{X(9), Y(7), 9, 7, 3},
       }) {
    int x = tc.x, y = tc.y;
    EXPECT_EQ(game.CellAtPoint(x, y), tc.bits) << tc.x << "," << tc.y;
    EXPECT_EQ(x, tc.column);
    EXPECT_EQ(y, tc.row);
  }
}

TEST_F(ColumnMarker, StaysInItsColumnAndGoesInAnother) {
  game.spelMouseMove(X(4), Y(3));
  EXPECT_EQ(Drawn(), (std::vector<DrawCall>{{DrawCall::Cell, 4, 3, 1}}));
  EXPECT_EQ(game.MarkedColumn, 4);
  EXPECT_EQ(game.MarkedRow, 3);

  // Anywhere else in column 4's band, frame included, the marker stays.
  for (auto [x, y] : {std::pair{X(4), Y(1)}, {X(4), Y(6)}, {X(4, 2), Y(3, 2)}, {X(4), 10}, {X(4), 350}}) {
    game.spelMouseMove(x, y);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(game.MarkedColumn, 4);
  }
  // Column 5, off the middle: the marker goes.
  game.spelMouseMove(X(5, 1), Y(5));
  EXPECT_EQ(Drawn(), (std::vector<DrawCall>{{DrawCall::Cell, 4, 3, 0}}));
  EXPECT_EQ(game.MarkedColumn, -1);
  game.spelMouseMove(X(5, 1), Y(6));
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ColumnMarker, MovesStraightToAnotherColumnsFreeCell) {
  game.spelMouseMove(X(4), Y(3));
  Drawn();
  game.spelMouseMove(X(6), Y(1));
  EXPECT_EQ(Drawn(), (std::vector<DrawCall>{{DrawCall::Cell, 4, 3, 0}, {DrawCall::Cell, 6, 1, 1}}));
  EXPECT_EQ(game.MarkedColumn, 6);
  EXPECT_EQ(game.MarkedRow, 1);
}

TEST_F(ColumnMarker, NoMarkerOffTheNextFreeCellOrInAFullColumn) {
  game.ColumnHeights[9] = 7;
  for (auto [x, y] : {std::pair{X(4), Y(4)}, {X(4), Y(1)}, {X(9), Y(7)}, {X(9), 20}}) {
    game.spelMouseMove(x, y);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(game.MarkedColumn, -1);
  }
}

// A digit moves wherever the marker stands: a marker in another column is put back
// to the empty hole before the disc drops; in the key's own column the disc covers it.
struct DigitCase {
  int markerColumn;  // 0: no marker shown
  int key;
  std::vector<DrawCall> beforeTheDrop;
};

class DigitKeyMove : public ColumnMarker, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitKeyMove, LeavesNoMarkerBehind) {
  const DigitCase& tc = GetParam();
  if (tc.markerColumn != 0) game.spelMouseMove(X(tc.markerColumn), Y(game.ColumnHeights[tc.markerColumn] + 1));
  Drawn();
  const int row = game.ColumnHeights[tc.key] + 1;
  EXPECT_TRUE(game.FormKeyPress(static_cast<char32_t>(U'0' + tc.key)));
  std::vector<DrawCall> expected = tc.beforeTheDrop;
  expected.push_back({DrawCall::Cell, tc.key, row, 3});
  EXPECT_EQ(Drawn(), expected);
  EXPECT_EQ(game.Board[tc.key][row], 3);
}

INSTANTIATE_TEST_SUITE_P(MarkerShownOrNot, DigitKeyMove,
                         ::testing::Values(DigitCase{6, 2, {{DrawCall::Cell, 6, 1, 0}}},  // in another column
                                           DigitCase{4, 4, {}},                            // in the key's column
                                           DigitCase{0, 2, {}}));                          // none

// A repaint draws the board from the record, then the marker again while it still
// says where a click drops the disc.
TEST_F(ColumnMarker, ARepaintDrawsTheMarkerAgainWhileThePlayerIsToMove) {
  const std::vector<DrawCall> board_only{{DrawCall::Board, 0, 0, 0}};
  game.spelPaint();
  EXPECT_EQ(Drawn(), board_only);  // no marker shown yet

  game.spelMouseMove(X(4), Y(3));
  Drawn();
  game.spelPaint();
  EXPECT_EQ(Drawn(), (std::vector<DrawCall>{{DrawCall::Board, 0, 0, 0}, {DrawCall::Cell, 4, 3, 1}}));
  game.spelClick();  // the disc drops where the repainted marker stood
  EXPECT_EQ(game.Board[4][3], 3);

  // Once the move is made, the disc stands where the marker was.
  Drawn();
  game.spelPaint();
  EXPECT_EQ(Drawn(), board_only);
}

TEST_F(ColumnMarker, NothingWhileNoMoveIsAwaited) {
  EXPECT_TRUE(game.FormKeyPress(U'1'));  // the player's move; the computer's turn is armed
  Drawn();
  game.spelMouseMove(X(2), Y(1));
  EXPECT_TRUE(Drawn().empty());
  game.spelClick();
  EXPECT_EQ(Discs(), 3);
}

}  // namespace
}  // namespace koldrix::test
