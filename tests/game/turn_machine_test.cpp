// Whole games through the turn machine: texts, control states and pauses of every
// phase, wins of both sides, full boards, "nieuw", and the keys and clicks that enter.
#include <algorithm>

#include "game_fixture.h"

namespace koldrix::test {
namespace {

using C = GameControl;

// What the window shows in one phase of play: the message, the start caption, which controls are
// enabled and the move display.
struct Phase {
  std::string msg;
  std::string start_caption;
  bool start_enabled, arrows_enabled, beginkeuze_enabled, terug_enabled;
  std::string zet;
};

void ExpectPhase(const FakeGameWindow& w, const Phase& p) {
  EXPECT_EQ(w.Text(C::msg), p.msg);
  EXPECT_EQ(w.Text(C::startBtn), p.start_caption);
  EXPECT_EQ(w.Enabled(C::startBtn), p.start_enabled);
  // The four arrows are enabled together, so one flag covers them.
  for (auto arrow : {C::UpBtn, C::DownBtn, C::StratUp, C::StratDown}) EXPECT_EQ(w.Enabled(arrow), p.arrows_enabled);
  EXPECT_EQ(w.Enabled(C::beginkeuze), p.beginkeuze_enabled);
  EXPECT_EQ(w.Enabled(C::TerugBtn), p.terug_enabled);
  EXPECT_EQ(w.Text(C::ZetDisplay), p.zet);
}

// Setup waiting for a start, the state the welcome ends in and a cleared game returns to.
const Phase kSetupWaiting{"kies level/strategie .. en start", "start", true, true, true, true, "0"};

using TurnMachine = GameFixture;

TEST_F(TurnMachine, WelcomeShowsForOneSecondThenSetup) {
  // No ToSetup in this test: the fixture begins in the welcome, with start and the arrows
  // disabled.
  ExpectPhase(window, {"... welkom bij KOLDRIX ...", "start", false, false, true, true, "0"});
  EXPECT_EQ(window.beginkeuze, 0);
  EXPECT_EQ(window.Text(C::level), "2");
  EXPECT_EQ(window.hint[C::StaticText4], "random");
  EXPECT_EQ(game.GameState, State::Welcome);
  EXPECT_EQ(window.fame_pictures.back(), FameCode::Barred) << "the hall-of-fame window's creation bars the mark";

  // FireStep gives the pause before the step it fires: the welcome's second moves the state to
  // setup but keeps its message, and 10 ms later the setup screen and the open mark are shown.
  EXPECT_EQ(FireStep(), 1000u);
  EXPECT_EQ(game.GameState, State::Setup);
  EXPECT_EQ(Msg(), "... welkom bij KOLDRIX ...");
  EXPECT_EQ(FireStep(), 10u);
  ExpectPhase(window, kSetupWaiting);
  EXPECT_FALSE(timer1.Enabled());
  EXPECT_EQ(game.Level, 2);
  EXPECT_EQ(game.Strategy, 0);
  EXPECT_EQ(window.hint[C::level], "computer zoekt 5 zetten vooruit");
  EXPECT_EQ(game.FameMark, FameCode::Open);
  EXPECT_EQ(window.fame_pictures.back(), FameCode::Open);
  EXPECT_EQ(window.draws.back().kind, DrawCall::Board);
  EXPECT_EQ(window.analysis[1], "  ");

  // Waiting in setup: ticks and clicks do nothing.
  game.spelClick();
  // False means the key was not taken, so the window passes it on to the controls.
  EXPECT_FALSE(game.FormKeyPress(U'5'));
  EXPECT_EQ(game.GameState, State::Setup);
  EXPECT_EQ(Discs(), 0);
}

TEST_F(TurnMachine, PlayerFirstGameAlternatesTenMillisecondsApart) {
  ToSetup();
  game.startBtnClick();
  // The click changes the caption and locks the first-mover choice; the prompt for move 1 comes
  // after a 100 ms pause.
  ExpectPhase(window, {kSetupWaiting.msg, "nieuw", true, true, false, true, "0"});
  EXPECT_EQ(game.GameState, State::PlayerTurn);
  EXPECT_EQ(FireStep(), 100u);

  const Phase player1{"... doe een zet ... ", "nieuw", true, true, false, true, "1"};
  ExpectPhase(window, player1);
  EXPECT_TRUE(game.AwaitingPlayerMove);
  EXPECT_EQ(game.MarkedColumn, -1);
  EXPECT_EQ(game.MoveCount, 1);
  EXPECT_FALSE(timer1.Enabled());

  // The disc is drawn at once, but MoveCount stays 1 until the computer's step raises it to 2 as
  // it moves.
  EXPECT_TRUE(game.FormKeyPress(U'5'));
  EXPECT_EQ(game.Board[5][1], CellState::Player);
  EXPECT_EQ(game.MoveHistory[1], 5);
  EXPECT_EQ(game.MoveCount, 1);
  EXPECT_EQ(window.draws.back(), (DrawCall{DrawCall::Cell, 5, 1, kPlayerDisc}));
  EXPECT_EQ(game.GameState, State::ComputerTurn);

  window.enabled_log.clear();
  EXPECT_EQ(FireStep(), 10u);
  // The start button is disabled while the computer searches.
  const std::vector<std::pair<C, bool>> start_states{{C::startBtn, false}, {C::startBtn, true}};
  EXPECT_EQ(window.enabled_log, start_states);
  ExpectPhase(window, {" computer zoekt ..", "nieuw", true, true, false, true, "2"});
  EXPECT_EQ(game.MoveCount, 2);
  EXPECT_EQ(Discs(), 2);
  EXPECT_EQ(window.draws.back().kind, DrawCall::Reveal);
  EXPECT_EQ(game.GameState, State::PlayerTurn);

  // The prompt for move 3 comes 10 ms later; while the player's move is awaited, MoveCount is one
  // more than the discs.
  EXPECT_EQ(FireStep(), 10u);
  ExpectPhase(window, {"... doe een zet ... ", "nieuw", true, true, false, true, "3"});
  EXPECT_EQ(game.MoveCount, 3);
}

TEST_F(TurnMachine, ComputerFirstMakesMoveOne) {
  ToSetup();
  window.beginkeuze = 1;
  game.startBtnClick();
  EXPECT_EQ(game.GameState, State::ComputerTurn);
  // The computer plays move 1 after the 100 ms pause, and 10 ms later the player's turn awaits
  // move 2.
  EXPECT_EQ(FireStep(), 100u);
  EXPECT_EQ(Zet(), "1");
  EXPECT_EQ(Discs(), 1);
  EXPECT_EQ(FireStep(), 10u);
  EXPECT_EQ(Zet(), "2");
  EXPECT_EQ(game.MoveCount, 2);
  EXPECT_TRUE(game.AwaitingPlayerMove);
}

TEST_F(TurnMachine, NoFirstMoverSelectedMeansTheComputerBegins) {
  ToSetup();
  // -1 starts the game the same way as 1.
  window.beginkeuze = -1;
  game.startBtnClick();
  EXPECT_EQ(game.GameState, State::ComputerTurn);
}

TEST_F(TurnMachine, StartButtonDuringThePauseRunsTheStepAtOnce) {
  ToSetup();
  window.beginkeuze = 1;
  game.startBtnClick();
  // The click comes 30 ms into the 100 ms pause.
  clock.Advance(30);
  game.startBtnClick();  // now reads "nieuw"; the computer's turn runs now, the tick is cancelled
  EXPECT_EQ(Discs(), 1);
  EXPECT_EQ(game.GameState, State::PlayerTurn);
  EXPECT_EQ(timer1.Interval(), 10u);
  // One disc still stands after the rest, so the cancelled tick never plays a second computer
  // move.
  RunToRest();
  EXPECT_EQ(game.MoveCount, 2);
  EXPECT_EQ(Discs(), 1);
}

TEST_F(TurnMachine, PlayerWinRestsInSetupUntilNieuwClearsAndStartStarts) {
  StartFrom("192938", 0);  // the player has 1, 2, 3 on the bottom row
  EXPECT_EQ(Zet(), "7");
  // Move 7 completes the row; the game rests in setup with StepResult Done, keeping the board and
  // MoveCount at 7, equal to the discs.
  Play(4);
  ExpectPhase(window, {" ... je hebt gewonnen ... !", "nieuw", true, true, false, true, "7"});
  EXPECT_EQ(game.GameState, State::Setup);
  EXPECT_EQ(game.StepResult, StepCode::Done);
  EXPECT_FALSE(game.AwaitingPlayerMove);
  EXPECT_EQ(game.FameMark, FameCode::Earned);
  EXPECT_EQ(game.MoveCount, 7);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(game.Board[c][1], CellState::PlayerInLine);

  // Clicks and digits are ignored while resting.
  EXPECT_FALSE(game.FormKeyPress(U'6'));
  EXPECT_EQ(Discs(), 7);

  // The first click on nieuw clears the board and reopens the mark with no timer left; the second
  // click starts a new game.
  game.startBtnClick();
  ExpectPhase(window, kSetupWaiting);
  EXPECT_EQ(Discs(), 0);
  EXPECT_EQ(game.MoveCount, 0);
  EXPECT_EQ(game.FameMark, FameCode::Open);
  EXPECT_FALSE(timer1.Enabled());

  game.startBtnClick();
  EXPECT_EQ(window.Text(C::startBtn), "nieuw");
  EXPECT_EQ(FireStep(), 100u);
  EXPECT_EQ(Zet(), "1");
}

TEST_F(TurnMachine, ComputerWinsWhenThePlayerDoesNotBlock) {
  StartFrom("151627", 0);  // the computer has 5, 6, 7 on the bottom row
  Play(1);
  ExpectPhase(window, {" ... computer wint ... ", "nieuw", true, true, false, true, "8"});
  EXPECT_EQ(game.GameState, State::Setup);
  EXPECT_EQ(game.FameMark, FameCode::Barred);
  EXPECT_EQ(CountCells(CellState::ComputerInLine), 4);
  // The computer's fourth disc may go on either side of its three, so either end may be marked.
  EXPECT_TRUE(game.Board[4][1] == CellState::ComputerInLine || game.Board[8][1] == CellState::ComputerInLine);
  EXPECT_FALSE(timer1.Enabled());
}

TEST_F(TurnMachine, FullBoardEndsTheGameAfterAPause) {
  // With first 0, move 63 falls to the player, so a digit plays it; with first 1 it falls to the
  // computer, which plays it after the 100 ms pause.
  for (int first : {0, 1}) {
    SCOPED_TRACE(first);
    if (first == 1) game.startBtnClick();  // back to setup from the previous ending
    StartFrom(kDrawnGame.substr(0, 62), first, first == 0);
    if (first == 0) {
      EXPECT_EQ(Zet(), "63");
      EXPECT_TRUE(game.FormKeyPress(static_cast<char32_t>(kDrawnGame.back())));
    } else {
      EXPECT_EQ(FireStep(), 100u);
    }
    EXPECT_EQ(game.GameState, State::GameEnd);
    EXPECT_EQ(game.MoveCount, 63);
    EXPECT_EQ(Discs(), 63);
    // A full board ends in two steps: 10 ms to show the end, then 100 ms to fall back to setup,
    // with all 63 discs still shown.
    EXPECT_EQ(FireStep(), 10u);
    ExpectPhase(window, {" ... einde spel ... ", "nieuw", true, true, false, true, "63"});
    EXPECT_EQ(FireStep(), 100u);
    EXPECT_EQ(game.GameState, State::Setup);
    EXPECT_FALSE(timer1.Enabled());
    EXPECT_EQ(Msg(), " ... einde spel ... ");
    EXPECT_EQ(Discs(), 63);
  }
}

TEST_F(TurnMachine, AWinningMove63IsAWin) {
  // Move 63 completes a line of four, so it counts as a win rather than a full board.
  StartFrom(kLastMoveWins.substr(0, 62), 0);
  Play(kLastMoveWins.back() - '0');
  EXPECT_EQ(Msg(), " ... je hebt gewonnen ... !");
  EXPECT_EQ(game.GameState, State::Setup);
  EXPECT_EQ(CountCells(CellState::PlayerInLine), 4);

  game.startBtnClick();
  // The same 62 moves with the computer first: StartFrom already runs the computer's move 63,
  // which wins.
  StartFrom(kLastMoveWins.substr(0, 62), 1);
  EXPECT_EQ(Msg(), " ... computer wint ... ");
  EXPECT_EQ(game.GameState, State::Setup);
  EXPECT_EQ(CountCells(CellState::ComputerInLine), 4);
}

TEST_F(TurnMachine, NieuwDuringThePlayersTurnAbandonsTheGame) {
  StartGame(0);
  Play(3);
  ASSERT_TRUE(game.AwaitingPlayerMove);
  game.startBtnClick();
  EXPECT_FALSE(game.AwaitingPlayerMove);
  EXPECT_EQ(game.GameState, State::Setup);
  // The state drops to setup at once, but the two discs are cleared only by the 10 ms step.
  EXPECT_EQ(Discs(), 2);
  EXPECT_EQ(FireStep(), 10u);
  ExpectPhase(window, kSetupWaiting);
  EXPECT_EQ(Discs(), 0);
  EXPECT_EQ(game.MoveCount, 0);
}

TEST_F(TurnMachine, KeysDuringThePlayersTurn) {
  StartFrom("5555555", 1);  // column 5 full, the player to move
  ASSERT_EQ(game.ColumnHeights[5], 7);
  // A digit for the full column is taken with a beep while the move is still awaited; the other
  // keys are taken silently.
  EXPECT_TRUE(game.FormKeyPress(U'5'));
  EXPECT_EQ(window.beeps, 1);
  EXPECT_TRUE(game.AwaitingPlayerMove);
  for (char32_t key : {U'a', U' ', U'0', U'\r'}) EXPECT_TRUE(game.FormKeyPress(key));
  EXPECT_EQ(window.beeps, 1);
  EXPECT_EQ(Discs(), 7);
  game.spelClick();  // no column marked
  EXPECT_EQ(Discs(), 7);
  EXPECT_TRUE(game.FormKeyPress(U'9'));
  EXPECT_EQ(game.Board[9][1], CellState::Player);
  EXPECT_FALSE(game.AwaitingPlayerMove);
  EXPECT_FALSE(game.FormKeyPress(U'1')) << "keys go to the controls again";
}

TEST_F(TurnMachine, ClickDropsIntoTheMarkedColumn) {
  StartGame(0);
  game.spelMouseMove({7, 1, true});  // near the middle of cell (7, 1)
  // Marking column 7 is enough for a click to drop the disc there.
  EXPECT_EQ(game.MarkedColumn, 7);
  game.spelClick();
  EXPECT_EQ(game.Board[7][1], CellState::Player);
  EXPECT_EQ(game.MoveHistory[1], 7);
}

}  // namespace
}  // namespace koldrix::test
