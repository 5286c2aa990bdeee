// The help and hall-of-fame windows, opened from the main window's buttons: while
// either is shown the main window takes no input, and its step timer runs on.
#include "mainwindow/fame_picture.h"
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
  EXPECT_EQ(game().FameMark, FameCode::Barred);
  ToSetup();
  EXPECT_EQ(game().FameMark, FameCode::Open);
}

// The hall of fame reads the game's record and marks it through the port alone.
TEST_F(OtherWindowsTest, TheHallOfFameReadsAndMarksTheGameThroughItsPort) {
  ToSetup();
  StartGame(0);
  MoveByKey(5);
  RunPauses();  // the computer's reply
  EXPECT_EQ(hofPort->MoveCount(), game().MoveCount);
  EXPECT_EQ(hofPort->Level(), 2);
  EXPECT_EQ(hofPort->Strategy(), 0);
  EXPECT_EQ(hofPort->FameMark(), FameCode::Open);

  hofPort->SetFameMark(FameCode::Earned);
  EXPECT_EQ(game().FameMark, FameCode::Earned);
  const QImage shown = form->famebtn->icon().pixmap(QSize(kFamePictureSize, kFamePictureSize)).toImage();
  const QImage earned = DrawFamePicture(FameCode::Earned).Image();
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), earned.convertToFormat(QImage::Format_RGB32));
}

// Each of the other windows, opened from its button: while it is shown the main window
// takes no move; closed, by each way there is, it gives the main window back.
struct OtherWindowClosing {
  const char* name;
  bool help;  // the help window, else the hall of fame
  void (*close)(Taboutform&, TForm4&);
};

class OpenAndCloseTest : public OtherWindowsTest, public ::testing::WithParamInterface<OtherWindowClosing> {};

TEST_P(OpenAndCloseTest, TheMainWindowTakesNoMoveUntilTheOtherIsClosed) {
  const OtherWindowClosing& tc = GetParam();
  ToSetup();
  StartGame(0);
  QWidget* other = tc.help ? static_cast<QWidget*>(aboutform.get()) : form4.get();
  Click(tc.help ? form->InfoBtn : form->famebtn);
  EXPECT_TRUE(other->isVisible());
  EXPECT_FALSE(form->isEnabled());
  ExpectNoMoveTaken();

  tc.close(*aboutform, *form4);
  EXPECT_FALSE(other->isVisible());
  EXPECT_TRUE(form->isEnabled());
  MoveByKey(5);
  EXPECT_EQ(game().Board[5][1], CellState::Player);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OpenAndCloseTest,
    ::testing::Values(OtherWindowClosing{"HelpByItsCloseBox", true, [](Taboutform& a, TForm4&) { a.close(); }},
                      OtherWindowClosing{"HallOfFameBySluiten", false, [](Taboutform&, TForm4& h) { Click(h.BitBtn5); }},
                      OtherWindowClosing{"HallOfFameByItsCloseBox", false, [](Taboutform&, TForm4& h) { h.close(); }}),
    [](const ::testing::TestParamInfo<OtherWindowClosing>& param) { return std::string(param.param.name); });

TEST_F(OtherWindowsTest, TheStepTimerRunsOnBehindAnOpenWindow) {
  Click(form->InfoBtn);
  ASSERT_FALSE(form->isEnabled());
  ToSetup();  // the welcome's pause ends behind the help window
  EXPECT_EQ(form->msg->text().toStdString(), "kies level/strategie .. en start");
  aboutform->close();
}

}  // namespace
}  // namespace koldrix::testing
