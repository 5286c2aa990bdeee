// The main window's keys as the game's players know them: a focused button answers
// the space bar and Return in the player's turn too, while the key preview keeps the
// characters (digits drop discs, the rest is swallowed in the player's turn, and the
// arrows step on them only outside it); Alt+A switches the analysis. The focused
// control is framed once the player has moved the focus with Tab.
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "form1_fixture.h"

namespace koldrix::testing {
namespace {

class Form1KeysTest : public Form1Test {
 protected:
  // A fresh window in the player's turn of move 5: two moves each made.
  void ToMoveFive() {
    form = std::make_unique<TForm1>(&clock, &sounds);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ToSetup();
    StartGame(0);
    for (int column : {5, 4}) {
      MoveByMouse(column);
      RunPauses();
    }
    ASSERT_EQ(game().MoveCount, 5);
  }

  // A key given to a focused control, and the pauses that follow.
  void Press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    control->setFocus();
    QTest::keyClick(control, key, held);
    RunPauses();
  }
};

using ControlOf = QWidget* (*)(TForm1&);

struct KeyCase {
  const char* what;
  ControlOf control;
  Qt::Key key;
  uint8_t moveCount;  // after the key and the pauses
  Game::State state;
};

TEST_F(Form1KeysTest, InThePlayersTurnAFocusedButtonTakesItsKeysAndTheArrowsTakeNone) {
  const ControlOf terug = [](TForm1& f) -> QWidget* { return f.TerugBtn; };
  const ControlOf nieuw = [](TForm1& f) -> QWidget* { return f.startBtn; };
  const ControlOf up = [](TForm1& f) -> QWidget* { return f.UpBtn; };
  const std::vector<KeyCase> cases{
      {"space on zet terug: two moves back", terug, Qt::Key_Space, 3, Game::State::PlayerTurn},
      {"Return on zet terug: two moves back", terug, Qt::Key_Return, 3, Game::State::PlayerTurn},
      {"Return on nieuw: the game ends", nieuw, Qt::Key_Return, 0, Game::State::Setup},
      {"space on nieuw: the game ends", nieuw, Qt::Key_Space, 0, Game::State::Setup},
      {"a letter on zet terug: swallowed", terug, Qt::Key_X, 5, Game::State::PlayerTurn},
      {"space on the level's arrow: no step", up, Qt::Key_Space, 5, Game::State::PlayerTurn},
      {"Return on the level's arrow: no step", up, Qt::Key_Return, 5, Game::State::PlayerTurn},
  };
  for (const KeyCase& c : cases) {
    ToMoveFive();
    Press(c.control(*form), c.key);
    EXPECT_EQ(game().MoveCount, c.moveCount) << c.what;
    EXPECT_EQ(game().GameState, c.state) << c.what;
    EXPECT_EQ(game().Level, 2) << c.what;
    EXPECT_EQ(game().AwaitingPlayerMove, c.state == Game::State::PlayerTurn) << c.what;
  }
}

TEST_F(Form1KeysTest, OutsideThePlayersTurnTheArrowsStepOnTheSpaceBarAndButtonsTakeReturn) {
  ToSetup();
  Press(form->UpBtn, Qt::Key_Space);
  EXPECT_EQ(game().Level, 3);
  QSignalSpy help(form.get(), &TForm1::HelpAsked);
  QSignalSpy fame(form.get(), &TForm1::HallOfFameAsked);
  Press(form->InfoBtn, Qt::Key_Return);
  Press(form->famebtn, Qt::Key_Space);
  EXPECT_EQ(help.count(), 1);
  EXPECT_EQ(fame.count(), 1);
  Press(form->startBtn, Qt::Key_Return);
  EXPECT_EQ(game().GameState, Game::State::PlayerTurn);
  EXPECT_EQ(form->startBtn->text().toStdString(), "nieuw");
}

// Alt with a key types nothing: Alt+A is free for the analysis, in the player's turn too.
TEST_F(Form1KeysTest, AltATogglesTheAnalysisAndAltWithADigitDropsNothing) {
  ToMoveFive();
  for (bool on : {true, false}) {
    Press(form->TerugBtn, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(form->AnalyseBtn->isChecked(), on);
    EXPECT_EQ(form->AnalysisLabels[3]->isVisible(), on);
  }
  Press(form->TerugBtn, Qt::Key_5, Qt::AltModifier);
  EXPECT_EQ(game().MoveCount, 5);
  EXPECT_TRUE(game().AwaitingPlayerMove);
  EXPECT_EQ(game().FameMark, FameCode::Open) << "the analysis was on while no move was made";
}

// --- The focus ring ---

// Whether the control shows the ring: a dotted black-and-white rectangle 2 pixels
// inside its edge.
bool Ringed(QWidget* control) {
  const QImage shown = control->grab().toImage();
  const int right = shown.width() - 3, bottom = shown.height() - 3;
  int black = 0, white = 0, other = 0;
  auto count = [&](int x, int y) {
    const QRgb pixel = shown.pixel(x, y) & 0xFFFFFF;
    (pixel == 0 ? black : pixel == 0xFFFFFF ? white : other)++;
  };
  for (int x = 2; x <= right; ++x) {
    count(x, 2);
    count(x, bottom);
  }
  for (int y = 2; y <= bottom; ++y) {
    count(2, y);
    count(right, y);
  }
  return other == 0 && black > 4 && white > 4;
}

TEST_F(Form1KeysTest, TheFocusedControlIsFramedAfterTabUntilTheMouseIsPressed) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ToSetup();
  QTest::mouseClick(form->InfoBtn, Qt::LeftButton);  // the mouse gives the focus: no ring
  ASSERT_TRUE(form->InfoBtn->hasFocus());
  EXPECT_FALSE(Ringed(form->InfoBtn));

  QTest::keyClick(form->InfoBtn, Qt::Key_Tab);
  EXPECT_TRUE(form->beginkeuze->hasFocus());
  for (QWidget* control : std::initializer_list<QWidget*>{form->StratUp, form->UpBtn, form->startBtn, form->TerugBtn,
                                                          form->famebtn, form->InfoBtn, form->beginkeuze}) {
    control->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(Ringed(control)) << control->objectName().toStdString();
  }
  form->TerugBtn->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(Ringed(form->InfoBtn)) << "only the focused control";

  QTest::mouseClick(form->spel, Qt::LeftButton, Qt::NoModifier, CellMiddle(1, 7));
  EXPECT_TRUE(form->TerugBtn->hasFocus());
  EXPECT_FALSE(Ringed(form->TerugBtn)) << "a mouse press takes the ring away";
}

}  // namespace
}  // namespace koldrix::testing
