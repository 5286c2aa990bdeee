// Level and strategy: bounds, displays, the arrows' auto-repeat, and the hall-of-fame
// mark through every route that sets it.
#include "game_fixture.h"

namespace koldrix::test {
namespace {

using C = GameControl;

// Every test here starts from ToSetup, so the game waits in setup at level 2 with strategy 0, the
// values the cases below step from.
class Settings : public GameFixture {
 protected:
  Settings() { ToSetup(); }
  // One click and release of an arrow: UpDownProc steps once and arms timer2 for the repeat, and
  // ResetTimer2 stops it, so time passed later in a test cannot step again.
  void Press(int tag) {
    game.UpDownProc(tag);
    game.ResetTimer2();
  }
};

// The cases run in turn on one game, each from where the last left off: level 2 rises to 8 with
// two presses to spare, falls to 1, then strategy 0 rises to 7 and falls back to 0 with the level
// still 1.
TEST_F(Settings, StepsStopAtTheBoundsSilently) {
  struct Case {
    int tag, presses;
    uint8_t level, strategy;
  };
  for (const Case tc : {Case{kUpBtn, 9, 8, 0}, Case{kDownBtn, 9, 1, 0}, Case{kStratUp, 9, 1, 7},
                        Case{kStratDown, 9, 1, 0}}) {
    for (int i = 0; i < tc.presses; ++i) Press(tc.tag);
    EXPECT_EQ(game.Level, tc.level);
    EXPECT_EQ(game.Strategy, tc.strategy);
    EXPECT_EQ(window.Text(C::level), std::to_string(tc.level));
    EXPECT_EQ(window.Text(C::StaticText4), std::to_string(tc.strategy));
  }
  // The hint reads 3 at level 1, 5 at level 2 and 7 at level 3 below: twice the level plus one.
  // Presses past a bound are not beeped at.
  EXPECT_EQ(window.hint[C::level], "computer zoekt 3 zetten vooruit");
  EXPECT_EQ(window.beeps, 0);
}

TEST_F(Settings, DisplaysShowLevelAndStrategyName) {
  // One press takes level 2 to 3; each strategy press then shows that strategy's name from the
  // shared table, the last being the one for 7.
  Press(kUpBtn);
  EXPECT_EQ(window.hint[C::level], "computer zoekt 7 zetten vooruit");
  for (int s = 1; s <= 7; ++s) {
    Press(kStratUp);
    EXPECT_EQ(window.hint[C::StaticText4], Game::StrategyNames[s]);
  }
  EXPECT_EQ(window.hint[C::StaticText4], "tactisch, neutraal");
}

TEST_F(Settings, HoldingAnArrowRepeatsAfter800ThenEvery300Milliseconds) {
  ASSERT_EQ(game.Level, 2);
  const uint32_t t0 = clock.TickCount();
  std::vector<std::pair<uint32_t, int>> changes;
  game.UpDownProc(kUpBtn);
  changes.emplace_back(0, game.Level);
  int level = game.Level;
  for (int ms = 0; ms < 2600; ++ms) {
    Pump(1);
    if (game.Level != level) {
      level = game.Level;
      changes.emplace_back(clock.TickCount() - t0, level);
    }
  }
  // The first step comes at once on the press and the first repeat 800 ms later. Then one comes
  // every 300 ms until level 8 at 2000 ms, and the tick at 2300 ms changes nothing.
  const std::vector<std::pair<uint32_t, int>> expected{{0, 3}, {800, 4}, {1100, 5}, {1400, 6}, {1700, 7}, {2000, 8}};
  EXPECT_EQ(changes, expected);
  EXPECT_TRUE(timer2.Enabled()) << "ticks on at the bound";
  EXPECT_EQ(timer2.Interval(), 300u);
  game.ResetTimer2();
  EXPECT_FALSE(timer2.Enabled());
}

// Keys step once each: strategy 0 to 2 and level 2 to 1, with timer2 never armed and no repeat
// action left set.
TEST_F(Settings, KeysStepOnceWithoutTheRepeat) {
  game.UpDownKeyPress(kStratUp);
  game.UpDownKeyPress(kStratUp);
  game.UpDownKeyPress(kDownBtn);
  EXPECT_EQ(game.Strategy, 2);
  EXPECT_EQ(game.Level, 1);
  EXPECT_FALSE(timer2.Enabled());
  EXPECT_EQ(game.RepeatAction, 0);
}

TEST_F(Settings, ArrowsDoNothingInTheComputersTurn) {
  // The player moves first by default: after the pause the digit drops the first disc and hands
  // over the turn. No step runs after that, so the arrows are tried in the computer's turn.
  game.startBtnClick();
  FireStep();
  EXPECT_TRUE(game.FormKeyPress(U'5'));
  ASSERT_EQ(game.GameState, State::ComputerTurn);
  game.UpDownProc(kUpBtn);
  game.UpDownKeyPress(kStratUp);
  EXPECT_EQ(game.Level, 2);
  EXPECT_EQ(game.Strategy, 0);
  EXPECT_FALSE(timer2.Enabled());
}

TEST_F(Settings, InThePlayersTurnKeysAreSwallowedButTheMouseSteps) {
  game.startBtnClick();
  FireStep();
  ASSERT_TRUE(game.AwaitingPlayerMove);
  EXPECT_TRUE(game.FormKeyPress(U' '));  // never reaches the focused arrow
  // The mouse still steps the level, and a change after the start bars the mark.
  Press(kUpBtn);
  EXPECT_EQ(game.Level, 3);
  EXPECT_EQ(game.FameMark, FameCode::Barred);
}

// The level reaches the search where the computer's turn begins: a change in the
// player's turn counts, the level at the start does not. At level 1 (3 moves ahead)
// the computer plays 7 here; at level 2 (5 moves ahead) it finds the forced win in 1.
struct LevelCase {
  // at_setup is pressed once before the start and in_turn turn_presses times in the player's turn.
  // level is the level the computer then searches at, and column is its reply as move 13.
  int at_setup, in_turn, turn_presses;
  uint8_t level, column;
};

class LevelOfTheTurn : public Settings, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelOfTheTurn, TheComputerSearchesAtTheLevelInForceWhenItsTurnBegins) {
  const LevelCase& tc = GetParam();
  for (int i = 0; i < 7; ++i) Press(kStratUp);  // strategy 7 has one best column here, whatever the clock
  Press(tc.at_setup);
  StartFrom("73346997697", 1);  // the computer began; the player makes move 12
  for (int i = 0; i < tc.turn_presses; ++i) Press(tc.in_turn);
  ASSERT_EQ(game.Level, tc.level);
  Play(8);
  EXPECT_EQ(game.MoveHistory[13], tc.column);
}

// Up then two downs ends at 1, and down then one up ends at 2, so each case undoes its setup
// change and only the change in the turn decides the column.
INSTANTIATE_TEST_SUITE_P(Levels, LevelOfTheTurn,
                         ::testing::Values(LevelCase{kUpBtn, kDownBtn, 2, 1, 7}, LevelCase{kDownBtn, kUpBtn, 1, 2, 1}),
                         [](const auto& param_info) { return "Level" + std::to_string(param_info.param.level); });

// --- The hall-of-fame mark ---

TEST_F(Settings, ChangesBeforeTheStartKeepTheMarkOpen) {
  // Before the start, changes leave the mark open; in the player's turn a strategy change bars it,
  // and the window shows the barred picture.
  Press(kUpBtn);
  Press(kStratUp);
  EXPECT_EQ(game.FameMark, FameCode::Open);
  game.startBtnClick();
  FireStep();
  Press(kStratDown);
  EXPECT_EQ(game.FameMark, FameCode::Barred);
  EXPECT_EQ(window.fame_pictures.back(), FameCode::Barred);
}

// No ToSetup here: the fixture's creation already showed the mark open and then barred, before the
// welcome ends.
class FameMark : public GameFixture {};

TEST_F(FameMark, EarnedByACleanWinAndTakenAwayByALaterChange) {
  EXPECT_EQ(window.fame_pictures, (std::vector<FameCode>{FameCode::Open, FameCode::Barred}));
  StartFrom("192938", 0);
  EXPECT_EQ(game.FameMark, FameCode::Open);
  Play(4);
  EXPECT_EQ(game.FameMark, FameCode::Earned);
  EXPECT_EQ(window.fame_pictures.back(), FameCode::Earned);
  // Any change after the win, here UpDownProc with tag 3, takes the earned mark away.
  game.UpDownProc(3);
  EXPECT_EQ(game.FameMark, FameCode::Barred);
  EXPECT_EQ(window.fame_pictures.back(), FameCode::Barred);
}

TEST_F(FameMark, AMoveWithTheAnalysisDownBarsTheWin) {
  StartFrom("192938", 0);
  // With the analysis down during the winning move, the win still stands but the mark is barred.
  window.analyse_down = true;
  Play(4);
  EXPECT_EQ(Msg(), " ... je hebt gewonnen ... !");
  EXPECT_EQ(game.FameMark, FameCode::Barred);
}

TEST_F(FameMark, ComputerWinBarsAndTheNextSetupOpens) {
  StartFrom("151627", 0);
  Play(1);
  EXPECT_EQ(game.FameMark, FameCode::Barred);
  // The click that clears the computer's win opens the mark again.
  game.startBtnClick();
  EXPECT_EQ(game.FameMark, FameCode::Open);
  EXPECT_EQ(window.fame_pictures.back(), FameCode::Open);
}

}  // namespace
}  // namespace koldrix::test
