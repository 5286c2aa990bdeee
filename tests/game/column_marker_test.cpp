// The column marker under the mouse: the window says which cell the pointer is over
// and whether it is near that cell's middle; the game shows the marker there or not.
#include "game_fixture.h"

namespace koldrix::test {
namespace {

// The pointer near the middle of cell (column, row), or elsewhere in it.
PointedCell Near(int column, int row) { return {column, row, true}; }
PointedCell OffMiddle(int column, int row) { return {column, row, false}; }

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

// Only the next free cell of a column, with the pointer near its middle, takes the
// marker; a full column has none (its next cell would be row 8, the frame).
TEST_F(ColumnMarker, ShowsOnTheNextFreeCellNearItsMiddle) {
  struct Case {
    PointedCell pointer;
    bool shown;
    const char* what;
  };
  game.ColumnHeights[9] = 7;
  for (const Case& tc : {
           Case{Near(4, 3), true, "the next free cell of column 4"},
           Case{OffMiddle(4, 3), false, "the same cell, off the middle square"},
           Case{Near(4, 4), false, "above the next free cell"},
           Case{Near(4, 1), false, "on a disc"},
           Case{Near(1, 1), true, "an empty column's bottom cell"},
           Case{Near(0, 1), false, "the left frame"},
           Case{Near(10, 1), false, "the right frame"},
           Case{Near(4, 8), false, "the top frame"},
           Case{Near(1, 0), false, "the bottom frame"},
           Case{Near(9, 8), false, "above a full column"},
           Case{Near(9, 7), false, "a full column's top disc"},
       }) {
    game.MarkedColumn = -1;  // no marker shown before
    Drawn();
    game.spelMouseMove(tc.pointer);
    const std::vector<DrawCall> marker{{DrawCall::Cell, tc.pointer.column, tc.pointer.row, kMarker}};
    EXPECT_EQ(Drawn(), tc.shown ? marker : std::vector<DrawCall>{}) << tc.what;
    EXPECT_EQ(game.MarkedColumn, tc.shown ? tc.pointer.column : -1) << tc.what;
  }
}

TEST_F(ColumnMarker, StaysInItsColumnAndGoesInAnother) {
  game.spelMouseMove(Near(4, 3));
  EXPECT_EQ(Drawn(), (std::vector<DrawCall>{{DrawCall::Cell, 4, 3, kMarker}}));
  EXPECT_EQ(game.MarkedColumn, 4);
  EXPECT_EQ(game.MarkedRow, 3);

  // Anywhere else in column 4's band, frame included, the marker stays.
  for (const PointedCell pointer : {Near(4, 1), Near(4, 6), OffMiddle(4, 3), OffMiddle(4, 8), OffMiddle(4, 0)}) {
    game.spelMouseMove(pointer);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(game.MarkedColumn, 4);
  }
  // Column 5, off the middle: the marker goes.
  game.spelMouseMove(OffMiddle(5, 5));
  EXPECT_EQ(Drawn(), (std::vector<DrawCall>{{DrawCall::Cell, 4, 3, kHole}}));
  EXPECT_EQ(game.MarkedColumn, -1);
  game.spelMouseMove(OffMiddle(5, 6));
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(ColumnMarker, MovesStraightToAnotherColumnsFreeCell) {
  game.spelMouseMove(Near(4, 3));
  Drawn();
  game.spelMouseMove(Near(6, 1));
  EXPECT_EQ(Drawn(), (std::vector<DrawCall>{{DrawCall::Cell, 4, 3, kHole}, {DrawCall::Cell, 6, 1, kMarker}}));
  EXPECT_EQ(game.MarkedColumn, 6);
  EXPECT_EQ(game.MarkedRow, 1);
}

TEST_F(ColumnMarker, NoMarkerOffTheNextFreeCellOrInAFullColumn) {
  game.ColumnHeights[9] = 7;
  for (const PointedCell pointer : {Near(4, 4), Near(4, 1), Near(9, 7), Near(9, 8)}) {
    game.spelMouseMove(pointer);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(game.MarkedColumn, -1);
  }
}

// A digit moves wherever the marker stands: a marker in another column is put back
// to the empty hole before the disc drops; in the key's own column the disc covers it.
struct DigitCase {
  const char* what;
  int markerColumn;  // 0: no marker shown
  int key;
  std::vector<DrawCall> beforeTheDrop;
};

class DigitKeyMove : public ColumnMarker, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(DigitKeyMove, LeavesNoMarkerBehind) {
  const DigitCase& tc = GetParam();
  if (tc.markerColumn != 0) game.spelMouseMove(Near(tc.markerColumn, game.ColumnHeights[tc.markerColumn] + 1));
  Drawn();
  const int row = game.ColumnHeights[tc.key] + 1;
  EXPECT_TRUE(game.FormKeyPress(static_cast<char32_t>(U'0' + tc.key)));
  std::vector<DrawCall> expected = tc.beforeTheDrop;
  expected.push_back({DrawCall::Cell, tc.key, row, kPlayerDisc});
  EXPECT_EQ(Drawn(), expected);
  EXPECT_EQ(game.Board[tc.key][row], CellState::Player);
}

INSTANTIATE_TEST_SUITE_P(MarkerShownOrNot, DigitKeyMove,
                         ::testing::Values(DigitCase{"InAnotherColumn", 6, 2, {{DrawCall::Cell, 6, 1, kHole}}},
                                           DigitCase{"InTheKeysColumn", 4, 4, {}},
                                           DigitCase{"None", 0, 2, {}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

// A repaint draws the board from the record, then the marker again while it still
// says where a click drops the disc.
TEST_F(ColumnMarker, ARepaintDrawsTheMarkerAgainWhileThePlayerIsToMove) {
  const std::vector<DrawCall> board_only{{DrawCall::Board, 0, 0, kHole}};
  game.spelPaint();
  EXPECT_EQ(Drawn(), board_only);  // no marker shown yet

  game.spelMouseMove(Near(4, 3));
  Drawn();
  game.spelPaint();
  EXPECT_EQ(Drawn(), (std::vector<DrawCall>{{DrawCall::Board, 0, 0, kHole}, {DrawCall::Cell, 4, 3, kMarker}}));
  game.spelClick();  // the disc drops where the repainted marker stood
  EXPECT_EQ(game.Board[4][3], CellState::Player);

  // Once the move is made, the disc stands where the marker was.
  Drawn();
  game.spelPaint();
  EXPECT_EQ(Drawn(), board_only);
}

TEST_F(ColumnMarker, NothingWhileNoMoveIsAwaited) {
  EXPECT_TRUE(game.FormKeyPress(U'1'));  // the player's move; the computer's turn is armed
  Drawn();
  game.spelMouseMove(Near(2, 1));
  EXPECT_TRUE(Drawn().empty());
  game.spelClick();
  EXPECT_EQ(Discs(), 3);
}

}  // namespace
}  // namespace koldrix::test
