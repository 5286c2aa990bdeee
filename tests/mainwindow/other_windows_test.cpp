// The help and hall-of-fame windows, opened from the main window's buttons: while
// either is shown the main window takes no input, and its step timer runs on.
#include "windows_fixture.h"

namespace koldrix::testing {
namespace {

class OtherWindowsTest : public ThreeWindowsTest {
 protected:
  // A move tried by key and by mouse while the main window should take none.
  void ExpectNoMoveTaken() {
    const uint8_t moves = game().MoveCount;
    QTest::keyClick(form.get(), '5');
    MoveByMouse(6);
    EXPECT_TRUE(game().AwaitingPlayerMove);
    EXPECT_EQ(game().MoveCount, moves);
    EXPECT_EQ(game().ColumnHeights[5] + game().ColumnHeights[6], 0);
  }
};

TEST_F(OtherWindowsTest, TheHallOfFameBarsTheMarkWhenItIsCreated) {
  EXPECT_EQ(game().FameMark, 0);
  ToSetup();
  EXPECT_EQ(game().FameMark, 1);
}

TEST_F(OtherWindowsTest, HelpOpensFromInfoDisablesTheMainWindowAndClosingEnablesIt) {
  ToSetup();
  StartGame(0);
  Click(form->InfoBtn);
  EXPECT_TRUE(aboutform->isVisible());
  EXPECT_FALSE(form->isEnabled());
  ExpectNoMoveTaken();

  aboutform->close();
  EXPECT_FALSE(aboutform->isVisible());
  EXPECT_TRUE(form->isEnabled());
  MoveByKey(5);
  EXPECT_EQ(game().Board[5][1], 3);
}

TEST_F(OtherWindowsTest, HallOfFameOpensFromItsButtonAndItsCloseButtonEnablesTheMainWindow) {
  ToSetup();
  StartGame(0);
  Click(form->famebtn);
  EXPECT_TRUE(form4->isVisible());
  EXPECT_FALSE(form->isEnabled());
  ExpectNoMoveTaken();

  Click(form4->BitBtn5);
  EXPECT_FALSE(form4->isVisible());
  EXPECT_TRUE(form->isEnabled());

  Click(form->famebtn);  // and again, closed by its close box this time
  EXPECT_FALSE(form->isEnabled());
  form4->close();
  EXPECT_TRUE(form->isEnabled());
}

TEST_F(OtherWindowsTest, TheStepTimerRunsOnBehindAnOpenWindow) {
  Click(form->InfoBtn);
  ASSERT_FALSE(form->isEnabled());
  ToSetup();  // the welcome's pause ends behind the help window
  EXPECT_EQ(form->msg->text().toStdString(), "kies level/strategie .. en start");
  aboutform->close();
}

}  // namespace
}  // namespace koldrix::testing
