// The keyboard focus stays where the player left it: a disabled control hands it to
// no other control, keys typed while the computer thinks reach no control, and the
// help and hall-of-fame windows give it back to the control that had it.
#include <string>
#include <utility>
#include <vector>

#include "windows_fixture.h"

namespace koldrix::testing {
namespace {

// What keys must not have changed: the game, the settings, the other windows.
struct Snapshot {
  uint8_t moves, level, strategy;
  FameCode fameMark;
  std::array<uint8_t, Game::kColumns + 2> heights;
  bool helpShown, hofShown;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class FocusTest : public ThreeWindowsTest {
 protected:
  Snapshot Take() {
    return {game().MoveCount, game().Level,        game().Strategy,      game().FameMark,
            game().ColumnHeights, aboutform->isVisible(), form4->isVisible()};
  }

  // Keys as the window system delivers them: to whatever has the focus then. Space
  // presses a focused button or steps a focused arrow; the others are a letter, a
  // digit outside the player's turn, Return and Escape.
  void TypeKeys() {
    for (const auto& [key, name] : kKeys) QTest::keyClick(form->windowHandle(), key);
  }

  static inline const std::vector<std::pair<Qt::Key, const char*>> kKeys{
      {Qt::Key_Space, "space"}, {Qt::Key_X, "x"}, {Qt::Key_5, "5"}, {Qt::Key_Return, "Return"}, {Qt::Key_Escape, "Escape"}};
};

// GameWindow's controls that can take the focus.
const std::vector<std::pair<GameControl, const char*>> kFocusable{
    {GameControl::startBtn, "startBtn"}, {GameControl::UpBtn, "UpBtn"},         {GameControl::DownBtn, "DownBtn"},
    {GameControl::StratUp, "StratUp"},   {GameControl::StratDown, "StratDown"}, {GameControl::TerugBtn, "TerugBtn"},
    {GameControl::beginkeuze, "beginkeuze"}};

TEST_F(FocusTest, DisablingTheFocusedControlLeavesTheFocusWithTheWindowAlone) {
  ToSetup();
  for (const auto& [control, name] : kFocusable) {
    QWidget* widget = form->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    form->SetEnabled(control, true);
    widget->setFocus();
    ASSERT_TRUE(widget->hasFocus() || widget->isAncestorOf(form->focusWidget())) << name;

    form->SetEnabled(control, false);
    EXPECT_EQ(form->focusWidget(), form.get()) << name;
    const Snapshot before = Take();
    TypeKeys();
    EXPECT_EQ(Take(), before) << name;
    form->SetEnabled(control, true);  // and the focus does not come back by itself
    EXPECT_EQ(form->focusWidget(), form.get()) << name;
  }
}

TEST_F(FocusTest, DisablingAnotherControlLeavesTheFocusWhereItIs) {
  ToSetup();
  form->InfoBtn->setFocus();
  form->SetEnabled(GameControl::startBtn, false);
  EXPECT_EQ(form->focusWidget(), form->InfoBtn);
}

// "start" has the focus from its click; the computer's search disables it, and keys
// given meanwhile are handled once the search has returned.
TEST_F(FocusTest, KeysGivenWhileTheComputerThinksWithStartFocusedChangeNothing) {
  for (const auto& [key, name] : kKeys) {
    ToSetup();
    StartGame(0);
    form->startBtn->setFocus();
    MoveByMouse(5);  // the computer's turn is armed
    ASSERT_FALSE(game().AwaitingPlayerMove);
    ASSERT_TRUE(FireTimer1());  // the search and the computer's disc
    ASSERT_EQ(game().MoveCount, 2);
    QTest::keyClick(form->windowHandle(), key);
    RunPauses();

    EXPECT_EQ(form->focusWidget(), form.get()) << name;
    EXPECT_TRUE(game().AwaitingPlayerMove) << name;
    EXPECT_EQ(game().MoveCount, 3) << name;   // nothing taken back
    EXPECT_EQ(game().Level, 2) << name;
    EXPECT_EQ(game().Strategy, 0) << name;
    EXPECT_EQ(game().FameMark, FameCode::Open) << name;    // a take-back would bar it
    EXPECT_FALSE(aboutform->isVisible() || form4->isVisible()) << name;
    Click(form->startBtn);  // "nieuw": the next key starts afresh
    RunPauses();
  }
}

// Each way a window of the game closes, with the focus on a control other than the
// first in the focus order (which a character key would step).
struct Closing {
  const char* name;
  void (*open)(TForm1&);
  void (*close)(Taboutform&, TForm4&);
};
const Closing kClosings[] = {
    {"help, close box", [](TForm1& f) { f.InfoBtnClick(); }, [](Taboutform& a, TForm4&) { a.close(); }},
    {"help, lost activation", [](TForm1& f) { f.InfoBtnClick(); }, [](Taboutform& a, TForm4&) { a.BitBtn1Click(); }},
    {"hall of fame, sluiten", [](TForm1& f) { f.famebtnClick(); }, [](Taboutform&, TForm4& h) { Click(h.BitBtn5); }},
    {"hall of fame, close box", [](TForm1& f) { f.famebtnClick(); }, [](Taboutform&, TForm4& h) { h.close(); }},
};

TEST_F(FocusTest, ClosingTheHelpOrTheHallOfFameGivesTheFocusBackToTheControlThatHadIt) {
  ToSetup();
  for (const Closing& closing : kClosings) {
    for (QWidget* control : std::initializer_list<QWidget*>{form->startBtn, form->StratDown, form->InfoBtn}) {
      control->setFocus();
      closing.open(*form);
      ASSERT_FALSE(form->isEnabled()) << closing.name;
      closing.close(*aboutform, *form4);
      ASSERT_TRUE(form->isEnabled()) << closing.name;
      EXPECT_EQ(form->focusWidget(), control) << closing.name << ", " << control->objectName().toStdString();
    }
    // No character key reaches the first control in the focus order.
    form->startBtn->setFocus();
    closing.open(*form);
    closing.close(*aboutform, *form4);
    QTest::keyClick(form->windowHandle(), Qt::Key_X);
    EXPECT_EQ(game().Strategy, 0) << closing.name;
    EXPECT_EQ(game().FameMark, FameCode::Open) << closing.name;
  }
}

// With the focus on no control when a window opens, none has it after.
TEST_F(FocusTest, AWindowWithNoFocusedControlGetsNoneBack) {
  ToSetup();
  form->SetEnabled(GameControl::startBtn, true);
  form->startBtn->setFocus();
  form->SetEnabled(GameControl::startBtn, false);
  form->InfoBtnClick();
  aboutform->close();
  EXPECT_EQ(form->focusWidget(), form.get());
  QTest::keyClick(form->windowHandle(), Qt::Key_Space);
  EXPECT_EQ(game().Strategy, 0);
  EXPECT_FALSE(aboutform->isVisible());
}

}  // namespace
}  // namespace koldrix::testing
