// Dropping a disc with the marking of a winning line, and take-back in every state.
#include <algorithm>
#include <iterator>
#include <string>

#include "game_fixture.h"

namespace koldrix::test {
namespace {

// A board cell by column and row; the defaulted equality lets whole lists of marked cells be
// compared.
struct Cell {
  int column, row;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// One drop: the board before it, the column and disc dropped, and the cells expected to be marked
// as the winning run.
struct DropCase {
  const char* name;
  // Index 0 is never read (the loop covers columns 1 to 9), and columns left out of the
  // initializer stay empty.
  std::array<std::string_view, 10> columns;  // bottom up: P player, C computer
  int drop_column;
  CellState disc;              // Computer or Player
  std::vector<Cell> marked;    // in the order they are drawn
};

class DropDiscTest : public GameFixture, public ::testing::WithParamInterface<DropCase> {};

// Stacks the discs column by column, not in playing order, so MoveHistory holds columns in that
// order; only the drop itself is judged.
TEST_P(DropDiscTest, MarksTheWholeRunAlongTheReportedLine) {
  const DropCase& tc = GetParam();
  int discs = 0;
  for (int c = 1; c <= 9; ++c) {
    for (char ch : tc.columns[c]) {
      // Pre-increment puts a column's first disc on row 1, so row 0 stays the bottom frame.
      game.Board[c][++game.ColumnHeights[c]] = ch == 'P' ? CellState::Player : CellState::Computer;
      game.MoveHistory[++discs] = static_cast<uint8_t>(c);
    }
  }
  // One past the discs makes the drop the move in progress. FiveInARow has 4 discs, so MoveCount
  // is 5 and the drop's column must land in MoveHistory[5].
  game.MoveCount = static_cast<uint8_t>(discs + 1);
  window.draws.clear();

  const bool won = game.DropDisc(static_cast<uint8_t>(tc.drop_column), tc.disc);
  const int row = game.ColumnHeights[tc.drop_column];
  EXPECT_EQ(game.MoveHistory[discs + 1], tc.drop_column);
  // The disc lands one above the column's discs: in VerticalMarksDownwards column 2 holds "CPPP",
  // so the new disc stands on row 5.
  EXPECT_EQ(row, static_cast<int>(tc.columns[tc.drop_column].size()) + 1);
  // The engine reads the new disc, unless it stands in the marked line, which reads as empty.
  const Position engine_view = game.RecordPosition();
  const EngineCode code = tc.disc == CellState::Computer ? EngineCode::Computer : EngineCode::Player;
  // Each marked case lists the dropped cell first, so a winning drop reads as empty too.
  EXPECT_EQ(engine_view.At(tc.drop_column, row), tc.marked.empty() ? code : EngineCode::Empty);
  for (const Cell& cell : tc.marked) EXPECT_EQ(engine_view.At(cell.column, cell.row), EngineCode::Empty);

  // Asserted, not expected, so draws[0] below is never read from an empty log.
  ASSERT_FALSE(window.draws.empty());
  // The computer's disc is revealed (the fake window's slow path) while the player's is drawn at
  // once.
  EXPECT_EQ(window.draws[0],
            (DrawCall{tc.disc == CellState::Computer ? DrawCall::Reveal : DrawCall::Cell, tc.drop_column, row,
                      PictureOf(tc.disc)}));
  EXPECT_EQ(won, !tc.marked.empty());
  const CellState mark = tc.disc == CellState::Player ? CellState::PlayerInLine : CellState::ComputerInLine;
  std::vector<DrawCall> expected;
  for (const Cell& cell : tc.marked) expected.push_back({DrawCall::Cell, cell.column, cell.row, PictureOf(mark)});
  // After the disc's own draw comes exactly one draw per marked cell, in the listed order, and
  // nothing else.
  EXPECT_EQ(std::vector<DrawCall>(window.draws.begin() + 1, window.draws.end()), expected);
  // Counted over the whole board, so no cell outside the run carries the mark.
  EXPECT_EQ(CountCells(mark), static_cast<int>(tc.marked.size()));
  for (const Cell& cell : tc.marked) EXPECT_EQ(game.Board[cell.column][cell.row], mark);
}

// HorizontalOverVertical completes four in column 4 and four on row 4 at once; only the row is
// expected. The diagonal cases expect the cells up and right of the drop before those down and
// left, and FiveInARow marks all five.
INSTANTIATE_TEST_SUITE_P(
    Lines, DropDiscTest,
    ::testing::Values(
        DropCase{"FiveInARow",
                 {"", "P", "P", "", "P", "P"}, 3, CellState::Player, {{3, 1}, {4, 1}, {5, 1}, {2, 1}, {1, 1}}},
        DropCase{"HorizontalOverVertical",
                 {"", "", "", "", "PPP", "CCCP", "CCCP", "CCCP"}, 4, CellState::Player,
                 {{4, 4}, {5, 4}, {6, 4}, {7, 4}}},
        DropCase{"VerticalMarksDownwards", {"", "", "CPPP"}, 2, CellState::Player, {{2, 5}, {2, 4}, {2, 3}, {2, 2}}},
        DropCase{"FallingDiagonalOfTheComputer",
                 {"", "PPP", "PPC", "PC", "C"}, 1, CellState::Computer, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}},
        DropCase{"RisingDiagonalFromTheMiddle",
                 {"", "", "C", "PC", "PP", "PPPC"}, 4, CellState::Computer, {{4, 3}, {5, 4}, {3, 2}, {2, 1}}},
        DropCase{"NoLine", {"", "P", "P", "", "C"}, 6, CellState::Player, {}}),
    [](const ::testing::TestParamInfo<DropCase>& c) { return std::string(c.param.name); });

// The engine reads a cell's disc; the marked discs of a winning line read as empty.
TEST(EngineReading, CellStatesAsEngineCodes) {
  // The three plain states keep their code; both in-line states must read as empty.
  struct Case {
    CellState state;
    EngineCode code;
  };
  for (const Case tc : {Case{CellState::Empty, EngineCode::Empty}, Case{CellState::Computer, EngineCode::Computer},
                        Case{CellState::Player, EngineCode::Player}, Case{CellState::ComputerInLine, EngineCode::Empty},
                        Case{CellState::PlayerInLine, EngineCode::Empty}}) {
    EXPECT_EQ(EngineCodeOf(tc.state), tc.code) << ::testing::PrintToString(tc.state);
  }
}

// --- Take-back ---

class TakeBackTest : public GameFixture {
 protected:
  // Only the reveal draws, which take-back uses to clear each removed disc.
  std::vector<DrawCall> Reveals() const {
    std::vector<DrawCall> out;
    std::copy_if(window.draws.begin(), window.draws.end(), std::back_inserter(out),
                 [](const DrawCall& d) { return d.kind == DrawCall::Reveal; });
    return out;
  }

  // Asserts that a take-back changed nothing.
  void ExpectRefused() {
    // Snapshot of everything a refused take-back must leave as it was.
    const auto board = game.Board;
    const uint8_t moves = game.MoveCount;
    const FameCode fame = game.FameMark;
    const State state = game.GameState;
    const bool timer = timer1.Enabled();
    window.draws.clear();
    game.TakeBack();
    EXPECT_EQ(game.Board, board);
    EXPECT_EQ(game.MoveCount, moves);
    EXPECT_EQ(game.FameMark, fame);
    EXPECT_EQ(game.GameState, state);
    EXPECT_EQ(timer1.Enabled(), timer);
    // A refused request leaves the take-back button enabled and draws nothing.
    EXPECT_TRUE(window.Enabled(GameControl::TerugBtn));
    EXPECT_TRUE(window.draws.empty());
  }

  // Takes back and checks what every accepted take-back does: the turn reopens 10 ms
  // later as the player's move `reopened_move` and the game can no longer enter the
  // hall of fame.
  void ExpectTakenBack(int removed, int reopened_move) {
    // Counted from the column heights, independent of MoveCount.
    const int discs = Discs();
    window.draws.clear();
    game.TakeBack();
    EXPECT_EQ(Discs(), discs - removed);
    EXPECT_EQ(static_cast<int>(Reveals().size()), removed);
    for (const DrawCall& d : Reveals()) EXPECT_EQ(d.picture, kHole);
    // Right after the take-back MoveCount equals the discs left; the reopening step then raises it
    // to `reopened_move`, e.g. 0 discs then move 1.
    EXPECT_EQ(game.MoveCount, Discs());
    // Disabled during the 10 ms pause, enabled again once the turn reopens.
    EXPECT_FALSE(window.Enabled(GameControl::TerugBtn));
    EXPECT_EQ(game.FameMark, FameCode::Barred);
    EXPECT_EQ(game.GameState, State::PlayerTurn);
    EXPECT_EQ(window.analysis[9], "  ");
    EXPECT_EQ(FireStep(), 10u);
    EXPECT_EQ(Zet(), std::to_string(reopened_move));
    EXPECT_EQ(Msg(), "... doe een zet ... ");
    EXPECT_TRUE(window.Enabled(GameControl::TerugBtn));
    EXPECT_TRUE(game.AwaitingPlayerMove);
    EXPECT_EQ(game.MoveCount, reopened_move);
    EXPECT_EQ(CountCells(CellState::ComputerInLine) + CountCells(CellState::PlayerInLine), 0);
  }
};

// Player first: move 1 by key, move 2 by the computer, so MoveCount is 3 and both discs go,
// reopening move 1.
TEST_F(TakeBackTest, PlayerFirstAtMove3EmptiesTheBoard) {
  StartGame(0);
  Play(5);
  ASSERT_EQ(game.MoveCount, 3);
  // Column of the computer's move 2, which must be revealed first.
  const int computers = game.MoveHistory[2];
  ExpectTakenBack(2, 1);
  EXPECT_EQ(Reveals().front().column, computers) << "the computer's disc goes first";
}

// With only the computer's opening disc on the board the request is refused; at move 4 the
// computer's move 3 and the player's move 2 go, leaving its first disc.
TEST_F(TakeBackTest, ComputerFirstRefusedAtMove2AndLeavesTheFirstDiscAtMove4) {
  StartGame(1);
  ASSERT_EQ(game.MoveCount, 2);
  ExpectRefused();
  const int first = game.MoveHistory[1];
  // A column other than the computer's first, so the player's disc is told apart from it in the
  // reveals and heights.
  Play(first == 1 ? 2 : 1);
  ASSERT_EQ(game.MoveCount, 4);
  window.draws.clear();
  game.TakeBack();
  // The computer's move 3 goes first, then the player's move 2.
  ASSERT_EQ(Reveals().size(), 2u);
  EXPECT_EQ(Reveals()[1].column, first == 1 ? 2 : 1);
  EXPECT_EQ(Discs(), 1);
  EXPECT_EQ(game.ColumnHeights[first], 1);
  EXPECT_EQ(FireStep(), 10u);
  EXPECT_EQ(Zet(), "2");
}

TEST_F(TakeBackTest, AfterThePlayersWinOnlyTheWinningDiscGoes) {
  // Player plays 1, 2, 3 on row 1 between computer discs in 9, 9 and 8; the key 4 then completes
  // four and earns the mark.
  StartFrom("192938", 0);
  Play(4);
  ASSERT_EQ(game.FameMark, FameCode::Earned);
  window.draws.clear();
  game.TakeBack();
  EXPECT_EQ(Msg(), " ... je hebt gewonnen ... !") << "kept until the turn reopens";
  EXPECT_EQ(game.Board[4][1], CellState::Empty);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(game.Board[c][1], CellState::Player);
    // The run's other discs are redrawn as plain player discs, not the in-line picture.
    EXPECT_NE(std::find(window.draws.begin(), window.draws.end(), DrawCall{DrawCall::Cell, c, 1, kPlayerDisc}),
              window.draws.end());
  }
  EXPECT_EQ(game.FameMark, FameCode::Barred);
  EXPECT_EQ(FireStep(), 10u);
  // Six discs remain, so the reopened move is 7.
  EXPECT_EQ(Zet(), "7");
  // Winning again does not earn the mark back.
  Play(4);
  EXPECT_EQ(Msg(), " ... je hebt gewonnen ... !");
  EXPECT_EQ(game.FameMark, FameCode::Barred);
}

TEST_F(TakeBackTest, AfterTheComputersWinTwoDiscsGo) {
  // The computer holds 5, 6 and 7 on row 1; the player's third disc in column 1 lets it win, and
  // both that disc and the computer's go.
  StartFrom("151627", 0);
  Play(1);
  ASSERT_EQ(Msg(), " ... computer wint ... ");
  ExpectTakenBack(2, 7);
  EXPECT_EQ(game.ColumnHeights[1], 2);
  EXPECT_EQ(game.Board[5][1], CellState::Computer);
}

TEST_F(TakeBackTest, RefusedInTheComputersTurn) {
  StartGame(0);
  Play(5);
  // The key press hands the turn to the computer, whose move is not yet made.
  EXPECT_TRUE(game.FormKeyPress(U'5'));
  ASSERT_EQ(game.GameState, State::ComputerTurn);
  ExpectRefused();
}

TEST_F(TakeBackTest, RefusedBeforeAnyGame) {
  ExpectRefused();  // welcome
  ToSetup();
  ExpectRefused();
}

// Asked for after the computer's disc, before the player's turn has opened: held back
// and carried out once the turn is open.
TEST_F(TakeBackTest, HeldBackUntilThePlayersTurnOpens) {
  // Player's move 3 by key, then the computer's move 4; the turn is set but not yet opened.
  StartGame(0);
  Play(5);
  EXPECT_TRUE(game.FormKeyPress(U'3'));
  FireStep();  // the computer's move 4
  ASSERT_EQ(game.GameState, State::PlayerTurn);
  ASSERT_EQ(game.MoveCount, 4);
  const auto history = game.MoveHistory;

  window.draws.clear();
  // Held back: nothing drawn, no disc removed, the step timer still armed.
  game.TakeBack();
  EXPECT_TRUE(window.draws.empty());
  EXPECT_EQ(Discs(), 4);
  EXPECT_TRUE(timer1.Enabled());

  EXPECT_EQ(FireStep(), 10u);  // the turn opens, and the take-back runs
  EXPECT_EQ(Discs(), 2);
  EXPECT_EQ(game.MoveCount, 2);
  // Moves 1 and 2 remain; if both went into one column that column holds 2 and is counted twice,
  // giving 4.
  EXPECT_EQ(game.ColumnHeights[history[1]] + game.ColumnHeights[history[2]], history[1] == history[2] ? 4 : 2);
  EXPECT_EQ(game.FameMark, FameCode::Barred);
  // The take-back ran in this step; the next 10 ms step reopens move 3.
  EXPECT_FALSE(game.AwaitingPlayerMove);
  EXPECT_EQ(FireStep(), 10u);
  EXPECT_EQ(Zet(), "3");
  EXPECT_TRUE(game.AwaitingPlayerMove);
}

TEST_F(TakeBackTest, HeldBackRequestIsDroppedWhenNieuwAbandonsTheGame) {
  StartGame(0);
  EXPECT_TRUE(game.FormKeyPress(U'5'));
  FireStep();  // the computer's move 2
  game.TakeBack();
  // "nieuw" after the held request: the request is cleared and the abandoned game runs its usual
  // way to setup.
  game.startBtnClick();
  EXPECT_EQ(game.GameState, State::Setup);
  EXPECT_EQ(game.HeldTakeBack, 0);
  EXPECT_TRUE(Reveals().size() == 1u) << "only the computer's disc was revealed";
  RunToRest();
  EXPECT_EQ(Msg(), "kies level/strategie .. en start");
  EXPECT_EQ(Discs(), 0);
  EXPECT_EQ(game.FameMark, FameCode::Open);
  // No beep is given for the dropped request.
  EXPECT_EQ(window.beeps, 0);
}

TEST_F(TakeBackTest, HeldBackRequestAtMove2OfAComputerFirstGameIsRefusedWhenTheTurnOpens) {
  ToSetup();
  window.beginkeuze = 1;
  game.startBtnClick();
  // The computer's opening disc; the request made now is checked only when the player's turn
  // opens.
  FireStep();  // the computer's move 1
  game.TakeBack();
  FireStep();
  EXPECT_EQ(game.MoveCount, 2);
  EXPECT_EQ(Discs(), 1);
  EXPECT_EQ(game.FameMark, FameCode::Open);
  // Refused at that point: the disc stays, the mark is still open and the machine waits for the
  // player.
  EXPECT_FALSE(timer1.Enabled());
}

// In the end-of-game pause the rule of a finished game holds: the player's own last
// move goes alone, so the player never moves twice in a row.
TEST_F(TakeBackTest, FullBoardTakesBackByWhoMadeMove63) {
  struct Case {
    int first_mover;
    bool after_message;
    int removed, reopened;
  };
  // Player first, move 63 is the player's and goes alone; computer first, move 63 is the
  // computer's and moves 62 and 63 go.
  for (const Case tc : {Case{0, false, 1, 63}, Case{0, true, 1, 63}, Case{1, true, 2, 62}}) {
    SCOPED_TRACE(testing::Message() << tc.first_mover << " " << tc.after_message);
    // Skipped on the first pass, while the welcome screen is still up.
    if (game.GameState != State::Welcome) game.startBtnClick();
    // Left armed so the loop itself plays move 63.
    StartFrom(kDrawnGame.substr(0, 62), tc.first_mover, false);
    if (tc.first_mover == 0) {
      // Opens the player's turn before the key press plays move 63.
      FireStep();
      game.FormKeyPress(static_cast<char32_t>(kDrawnGame.back()));
    } else {
      FireStep();
    }
    ASSERT_EQ(game.GameState, State::GameEnd);
    // Also after the end message's own step, the same rule must hold.
    if (tc.after_message) {
      FireStep();
      ASSERT_EQ(Msg(), " ... einde spel ... ");
    }
    ExpectTakenBack(tc.removed, tc.reopened);
    if (tc.first_mover == 0) {
      // The player's move 63 was the column's seventh disc; taking it back leaves six.
      const int last = kDrawnGame.back() - '0';
      EXPECT_EQ(game.ColumnHeights[last], 6);
    }
    game.startBtnClick();  // abandon
    RunToRest();
  }
}

TEST_F(TakeBackTest, RestingAfterAFullBoardFollowsTheSameRule) {
  // Computer first; its move 63 fills the board and the machine comes to rest at the setup screen.
  StartFrom(kDrawnGame.substr(0, 62), 1);
  ASSERT_EQ(game.GameState, State::Setup);
  ASSERT_EQ(Discs(), 63);
  ExpectTakenBack(2, 62);
}

// Between "nieuw" and the setup screen the abandoned game cannot be taken back from.
TEST_F(TakeBackTest, RefusedInThePauseAfterNieuw) {
  // Abandoned at MoveCount 3; the timer still runs toward the setup screen.
  StartGame(0);
  Play(5);
  game.startBtnClick();
  ASSERT_EQ(game.GameState, State::Setup);
  ASSERT_TRUE(timer1.Enabled());
  window.draws.clear();
  game.TakeBack();
  EXPECT_EQ(Discs(), 2);
  EXPECT_TRUE(Reveals().empty());
  // The rest of the way clears the board, showing the refused request left the game to be cleared.
  RunToRest();
  EXPECT_EQ(Msg(), "kies level/strategie .. en start");
  EXPECT_EQ(Discs(), 0);
}

// Until the turn reopens no move is awaited: the marker goes and clicks and digits are
// not taken as a move.
TEST_F(TakeBackTest, NoMoveIsTakenInThePauseAfterATakeBack) {
  StartGame(0);
  Play(5);
  // Pointer near the middle of column 7's bottom cell, which shows the marker there.
  game.spelMouseMove({7, 1, true});
  ASSERT_EQ(game.MarkedColumn, 7);
  window.draws.clear();
  game.TakeBack();
  // The marker's cell is put back to the empty hole before any disc is revealed.
  EXPECT_EQ(window.draws.front(), (DrawCall{DrawCall::Cell, 7, 1, kHole}));
  EXPECT_EQ(game.MarkedColumn, -1);
  game.spelClick();
  // The digit is refused and the click did nothing, so the board stays empty.
  EXPECT_FALSE(game.FormKeyPress(U'4'));
  EXPECT_EQ(Discs(), 0);
  // The 10 ms step reopens move 1, after which a key is taken as a move again.
  EXPECT_EQ(FireStep(), 10u);
  Play(4);
  EXPECT_EQ(game.Board[4][1], CellState::Player);
  EXPECT_EQ(Discs(), 2);
}

}  // namespace
}  // namespace koldrix::test
