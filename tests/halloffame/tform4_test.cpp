/*
 * Drives the hall-of-fame window TForm4 through Qt: its creation and control layout, adding a
 * winner's name, paging between strategy pages, drawing, and failing file access. The fixture runs
 * each test in a temporary working directory, because the window keeps dropwell.hof where the
 * program was started, and builds the form on a fake game, a fixed calendar and a WatchingClock.
 * That clock's keep-alive lets a test act at the moment a save starts touching the file, to grab
 * the screen or swap in another game's file. Drawing is checked by counting pixels of given
 * colours in the form's surface or in a grab.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "halloffame/table_drawing.h"
#include "halloffame/window_look.h"
#include "halloffame/tform4.h"
#include "fakes.h"
#include "samples.h"
#include "widgets/palette.h"

namespace koldrix::testing {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kToday = 45351;

// Answers every modal message box with Return, as a user would, noting its text.
class MessageBoxAnswerer {
 public:
  // The 10 ms timer also fires inside a message box's own event loop. A call that shows a box
  // therefore returns once the box has been answered, provided the answerer exists before that
  // call.
  MessageBoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts.push_back(box->text().toStdString());
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    timer_.start(10);
  }
  std::vector<std::string> texts;

 private:
  QTimer timer_;
};

// Pixels of the control's caption in the fuchsia of "add name", as the screen shows it.
int FuchsiaPixels(QWidget* control) {
  const QImage shown = control->grab().toImage();
  int count = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb pixel = shown.pixel(x, y);
      // Red and blue above 150 with green below 120 counts as fuchsia. Blended edge pixels may
      // fall either way, so callers only compare the count against 20 or against 0.
      count += qRed(pixel) > 150 && qBlue(pixel) > 150 && qGreen(pixel) < 120;
    }
  }
  return count;
}

// The newest notification in the window's status bar: what a screen reader was last
// told to speak.
std::string NewestNotice(QWidget* window) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
  // Takes the first child of the first status bar that has one; the result is empty when there is
  // none.
  for (int i = 0; i < accessible->childCount(); ++i) {
    QAccessibleInterface* child = accessible->child(i);
    if (child->role() == QAccessible::StatusBar && child->childCount() > 0) {
      return child->child(0)->text(QAccessible::Name).toStdString();
    }
  }
  return "";
}

// A clock whose keep-alive, which the file access calls from its first step on, runs
// a chosen action once it is armed.
class WatchingClock final : public TickClock {
 public:
  // Each call moves the clock on by one tick.
  uint32_t TickCount() override { return ++now_; }
  void KeepAlive() override {
    if (!onFirstKeepAlive) return;
    // The action is moved out and the hook cleared before it runs, so a keep-alive called from
    // inside the action, or later in the same save, does nothing.
    const std::function<void()> action = std::move(onFirstKeepAlive);
    onFirstKeepAlive = nullptr;
    action();
  }
  std::function<void()> onFirstKeepAlive;

 private:
  uint32_t now_ = 0;
};

class TForm4Test : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDirectory = fs::current_path();
    fs::current_path(dir.Path());  // the file lives where the program was started
  }
  void TearDown() override {
    // The form goes before the working directory is set back.
    form.reset();
    fs::current_path(previousDirectory);
  }

  TForm4& Create() {
    // The form takes the main window as parent; Open relies on it to disable and enable that
    // window.
    form = std::make_unique<TForm4>(game, &mainWindow, &calendar, &clock);
    return *form;
  }

  TForm4& Open() {
    if (!form) Create();
    // Each call opens the same form again; a test that needs a fresh one calls Create.
    form->famebtnClick();
    return *form;
  }

  // Pixels of `colour` inside the band of `rank`, in window coordinates.
  int PixelsInBand(int rank, Rgb colour) const {
    // Band r starts 25 * r pixels below the box top and is 24 pixels high, with one line of window
    // colour between bands. x from 25 to width - 25 keeps the frame out: rank 1 covers rows top +
    // 25 to top + 48.
    const Surface& surface = form->FormSurface();
    int count = 0;
    for (int y = kTableBoxTop + 25 * rank; y < kTableBoxTop + 25 * rank + 24; ++y) {
      for (int x = kTableBoxLeft + 25; x <= kTableBoxLeft + kTableBoxWidth - 25; ++x) count += surface.Pixel(x, y) == colour;
    }
    return count;
  }

  void WriteSampleFile() const { WriteBytes(dir.Path() / "dropwell.hof", FileBytes(SampleTable())); }

  TempDirectory dir;
  fs::path previousDirectory;
  FakeHofGame game;
  FixedHofCalendar calendar{kToday};
  WatchingClock clock;
  QWidget mainWindow;
  // Declared last so it is destroyed before the main window and the clock and calendar it was
  // given.
  std::unique_ptr<TForm4> form;
};

TEST_F(TForm4Test, CreationBarsTheMarkAndFixesTheFile) {
  game.fameMark = FameCode::Open;
  Create();
  // Creation bars the mark once, even when it was open.
  EXPECT_EQ(game.markHistory, std::vector<FameCode>{FameCode::Barred});
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->windowTitle(), "ere - galerij");
  EXPECT_EQ(form->size(), QSize(632, 440));
  EXPECT_EQ(form->Hof().HofPath, fs::current_path() / "dropwell.hof");
  EXPECT_TRUE(form->Hof().HofLoadPending);
  EXPECT_FALSE(form->Hof().HofSavable);
  // The load waits for the first display.
  EXPECT_FALSE(fs::exists(dir.Path() / "dropwell.hof")) << "nothing is read or written before the first display";
}

TEST_F(TForm4Test, ControlsStandWhereTheyBelong) {
  Create();
  const std::vector<std::pair<const char*, QRect>> places = {
      {"BitBtn1", {532, 392, 89, 41}},     {"BitBtn3", {592, 152, 33, 25}}, {"BitBtn4", {592, 128, 33, 25}},
      {"StaticText1", {536, 128, 49, 50}}, {"StaticText2", {536, 96, 75, 24}}, {"BitBtn5", {532, 336, 89, 41}},
      {"Edit1", {180, 400, 341, 33}},      {"StaticText3", {96, 400, 73, 33}}};
  for (const auto& [name, rect] : places) {
    const auto* control = form->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->geometry(), rect) << name;
  }
  EXPECT_EQ(form->PaintBox1.Bounds, QRect(88, 8, 385, 65));
  EXPECT_EQ(form->PaintBox2.Bounds, QRect(3, 88, 518, 300));
  EXPECT_EQ(form->BitBtn1->text(), "add name");
  EXPECT_FALSE(form->BitBtn1->isEnabled());
  EXPECT_EQ(form->BitBtn5->text(), "sluiten");
  EXPECT_EQ(form->StaticText2->text(), "strategie");
  EXPECT_EQ(form->StaticText3->text(), "naam");
  EXPECT_EQ(form->Edit1->maxLength(), 17);
  EXPECT_TRUE(form->Edit1->isReadOnly());
}

// Level and moves are set before creation, but the Earned mark only after it, because creating the
// form bars the mark.
TEST_F(TForm4Test, EarnedWinTakesOneNameOnTheStrategysPage) {
  game.level = 4;
  game.moveCount = 21;
  Create();
  game.fameMark = FameCode::Earned;
  game.strategy = 5;
  Open();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(mainWindow.isEnabled());
  // The page shown is the game's strategy, here 5.
  EXPECT_EQ(form->PageShown(), 5);
  EXPECT_EQ(form->StaticText1->text(), "5");
  EXPECT_FALSE(form->Edit1->isReadOnly());
  EXPECT_TRUE(form->Edit1->text().isEmpty());
  EXPECT_TRUE(form->BitBtn1->isEnabled());
  EXPECT_GT(FuchsiaPixels(form->BitBtn1), 20);
  EXPECT_EQ(form->focusWidget(), form->Edit1);
  // Both arrows are ignored while a name may be added.
  QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
  QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
  EXPECT_EQ(form->PageShown(), 5) << "the page stays fixed while a name may be added";

  QTest::keyClicks(form->Edit1, "Zo");
  for (const QString& text : {QString(QChar(0x00EB)), QString(" "), QString(QChar(0x20AC))}) {
    // Sent as text with no key code, so characters that have no key on the test keyboard still
    // reach the field.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(form->Edit1, &press);
  }
  ASSERT_EQ(form->Edit1->text(), QString::fromUtf8("Zo\u00EB \u20AC"));
  QTest::keyClick(form->Edit1, Qt::Key_Return);
  const HofEntry& added = form->Hof().HofTable.At(5, 1);
  // ë is kept as one byte, while €, which falls outside a single byte, is stored as '?'.
  EXPECT_EQ(added.Name.View(), "Zo\xEB ?");
  EXPECT_EQ(added.Level, 4);
  EXPECT_EQ(added.Moves, 21);
  EXPECT_EQ(added.Date, kToday);
  EXPECT_EQ(form->Edit1->text(), "   geen toegang");
  EXPECT_TRUE(form->Edit1->isReadOnly());
  EXPECT_FALSE(form->BitBtn1->isEnabled());
  EXPECT_EQ(FuchsiaPixels(form->BitBtn1), 0) << "disabled, it greys out";
  // One win allows one name, so the mark is barred again.
  EXPECT_EQ(game.fameMark, FameCode::Barred);
  EXPECT_EQ(ReadBytes(dir.Path() / "dropwell.hof"), FileBytes(form->Hof().HofTable)) << "saved at once";

  // Drawn at once, in the colours of rank 1.
  EXPECT_GT(PixelsInBand(1, RankTextColour(1)), 50);
  // The row background of rank 1 is taken from a pixel at the right of the band, away from the
  // text.
  EXPECT_EQ(form->FormSurface().Pixel(kTableBoxLeft + 480, kTableBoxTop + 27), RowColour(1));
  EXPECT_EQ(PixelsInBand(2, RankTextColour(1)) + PixelsInBand(2, RankTextColour(2)), 0);

  // A second Return and a click on add name both find the field barred.
  QTest::keyClick(form->Edit1, Qt::Key_Return);
  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(form->Hof().HofTable.At(5, 2).Empty()) << "one win, one name";
  QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
  EXPECT_EQ(form->PageShown(), 6) << "the arrows work again";
}

TEST_F(TForm4Test, RowBarredFieldAndMarkArePaintedBeforeTheSaveBegins) {
  Create();
  game.fameMark = FameCode::Earned;
  Open();
  // The window must be on screen and painted before the save, since grabWindow only shows what was
  // painted earlier.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QApplication::processEvents();
  QImage screenAtSave;
  std::string fieldAtSave;
  std::optional<FameCode> markAtSave;
  clock.onFirstKeepAlive = [&] {
    // What the window system has been given so far, without painting anything anew.
    screenAtSave = form->screen()->grabWindow(form->winId()).toImage();
    fieldAtSave = form->Edit1->text().toStdString();
    markAtSave = game.fameMark;
  };
  form->Edit1->setText("Hanna");
  QTest::keyClick(form->Edit1, Qt::Key_Return);

  ASSERT_FALSE(screenAtSave.isNull()) << "the save was entered";
  int rowPixels = 0;
  for (int y = kTableBoxTop + 25; y < kTableBoxTop + 49; ++y) {
    for (int x = kTableBoxLeft + 25; x <= kTableBoxLeft + kTableBoxWidth - 25; ++x) {
      const QRgb pixel = screenAtSave.pixel(x, y);
      // The Qt components are turned into the project's colour type to compare with the rank
      // colour.
      rowPixels += RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)) == RankTextColour(1);
    }
  }
  EXPECT_GT(rowPixels, 50) << "the new row is on the screen";
  EXPECT_EQ(fieldAtSave, "   geen toegang");
  const QRect field = form->Edit1->geometry();
  // The field's area on the screen has to match a fresh rendering of the field, converted to the
  // screen image's format.
  EXPECT_EQ(screenAtSave.copy(field), form->Edit1->grab().toImage().convertToFormat(screenAtSave.format()))
      << "the barred field is on the screen";
  EXPECT_EQ(markAtSave, FameCode::Barred);
  EXPECT_EQ(ReadBytes(dir.Path() / "dropwell.hof"), FileBytes(form->Hof().HofTable));
}

TEST_F(TForm4Test, WinnersThatAnotherGameSavedMeanwhileAreShown) {
  Create();
  game.fameMark = FameCode::Earned;
  game.level = 3;
  game.moveCount = 30;
  Open();
  HofTable others;
  // Empty entries carry today's date, with one winner, Ivo (7, 12), at rank 1.
  for (HofEntry& entry : others.Entries) entry.Date = kToday;
  others.At(0, 1) = MakeEntry("Ivo", 7, 12, kToday);
  // When the save starts, another game's whole file replaces dropwell.hof through a rename.
  clock.onFirstKeepAlive = [&] {
    const fs::path fresh = dir.Path() / "from-the-other-game";
    WriteBytes(fresh, FileBytes(others));
    fs::rename(fresh, dir.Path() / "dropwell.hof");
  };
  form->Edit1->setText("Jip");
  QTest::keyClick(form->Edit1, Qt::Key_Return);
  // The save takes in the newer file: Ivo (7, 12) ranks above Jip (3, 30).
  EXPECT_EQ(form->Hof().HofTable.At(0, 1).Name.View(), "Ivo");
  EXPECT_EQ(form->Hof().HofTable.At(0, 2).Name.View(), "Jip");
  // The notice gives rank 2, Jip's place in the table that was saved, not rank 1 from the table
  // before the save.
  EXPECT_EQ(NewestNotice(form.get()), "naam toegevoegd: Jip, plaats 2") << "the place it has in the table saved";
  EXPECT_EQ(ReadBytes(dir.Path() / "dropwell.hof"), FileBytes(form->Hof().HofTable));
  EXPECT_GT(PixelsInBand(1, RankTextColour(1)), 50);
  EXPECT_GT(PixelsInBand(2, RankTextColour(2)), 50) << "this game's winner moved to rank 2 on the screen";
}

TEST_F(TForm4Test, NameTakesItsRankAmongEarlierWinners) {
  WriteSampleFile();  // page 0: (8, 17), (5, 20), (5, 31)
  Create();
  game.fameMark = FameCode::Earned;
  game.level = 5;
  game.moveCount = 20;
  Open();
  form->Edit1->setText("Eva");
  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  // A win equal to an earlier winner goes above it: Eva at 2, Bram down to 3, Cas to 4.
  EXPECT_EQ(form->Hof().HofTable.At(0, 2).Name.View(), "Eva") << "above the equal (5, 20)";
  EXPECT_EQ(form->Hof().HofTable.At(0, 3).Name.View(), "Bram");
  EXPECT_GT(PixelsInBand(2, RankTextColour(2)), 50);
  EXPECT_GT(PixelsInBand(3, RankTextColour(3)), 50);
  EXPECT_GT(PixelsInBand(4, RankTextColour(4)), 50);
  // Band 5 stays empty, showing only its row background.
  EXPECT_EQ(PixelsInBand(5, RankTextColour(5)), 0);
  EXPECT_EQ(form->FormSurface().Pixel(kTableBoxLeft + 480, kTableBoxTop + 5 * 25 + 10), RowColour(5));
}

// The place a win takes, told with the win: before the first opening it is read from
// the file without a word, a lock or a change; afterwards the table shown tells it.
TEST_F(TForm4Test, ThePlaceAWinTakesIsReadQuietly) {
  struct Case {
    const char* what;
    uint8_t strategy, level, moves;
    int place;
  };
  // Worked cases on SampleTable. Page 0 holds (8, 17), (5, 20) and (5, 31), so (1, 50) comes after
  // all three and takes 4. Page 4 is empty. Page 7 is full with moves 11 to 20, so (1, 60) below
  // every entry still gets 10.
  const std::vector<Case> cases{
      {"above the equal (5, 20)", 0, 5, 20, 2},
      {"first", 0, 8, 10, 1},
      {"after three", 0, 1, 50, 4},
      {"an empty page", 4, 1, 50, 1},
      {"a full page, below all: the tenth", 7, 1, 60, 10},
  };
  WriteSampleFile();
  const std::vector<uint8_t> file = ReadBytes(dir.Path() / "dropwell.hof");
  Create();
  for (const Case& c : cases) {
    game.strategy = c.strategy;
    game.level = c.level;
    game.moveCount = c.moves;
    EXPECT_EQ(form->PlaceForWin(), c.place) << c.what;
  }
  // Asking for the place neither changes the file nor counts as the load.
  EXPECT_EQ(ReadBytes(dir.Path() / "dropwell.hof"), file);
  EXPECT_TRUE(form->Hof().HofLoadPending);

  // A 100-byte file is not a table, so the page counts as empty and the win takes place 1; the
  // file is left as it is.
  WriteBytes(dir.Path() / "dropwell.hof", std::vector<uint8_t>(100, 7));  // not a table: empty
  game.strategy = 0;
  EXPECT_EQ(form->PlaceForWin(), 1);
  EXPECT_EQ(ReadBytes(dir.Path() / "dropwell.hof").size(), 100u);

  // The first display rejects the file and writes an empty table. From then on the table in memory
  // is used: the win, still level 1 and 60 moves from the last case, comes after Lot's (8, 9) and
  // takes 2.
  Open();  // replaced by an empty table, which is shown
  form->Hof().HofTable.At(0, 1) = MakeEntry("Lot", 8, 9);
  EXPECT_EQ(form->PlaceForWin(), 2);
}

TEST_F(TForm4Test, EmptyNameAddsNothingAndKeepsTheFieldOpen) {
  Create();
  game.fameMark = FameCode::Earned;
  Open();
  // Read after Open, which wrote the file on the first load.
  const std::vector<uint8_t> file = ReadBytes(dir.Path() / "dropwell.hof");
  QTest::keyClick(form->Edit1, Qt::Key_Return);
  EXPECT_EQ(form->focusWidget(), form->Edit1);
  form->BitBtn3->setFocus();
  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(form->focusWidget(), form->Edit1);
  EXPECT_FALSE(form->Edit1->isReadOnly());
  EXPECT_TRUE(form->BitBtn1->isEnabled());
  EXPECT_EQ(game.fameMark, FameCode::Earned);
  EXPECT_TRUE(form->Hof().HofTable.At(0, 1).Empty());
  EXPECT_EQ(ReadBytes(dir.Path() / "dropwell.hof"), file);
}

// Enter in the name field adds the name; a focused button takes Return and the space
// bar itself, as a click, whatever the field holds.
TEST_F(TForm4Test, AFocusedButtonTakesReturnAndTheSpaceBarTheFieldItsEnter) {
  struct Case {
    const char* what;
    // A captureless lambda converts to this function pointer; each picks the control that gets the
    // key.
    QWidget* (*target)(TForm4&);
    Qt::Key key;
    bool added, shown;
  };
  // Keys on sluiten close the window without adding. Return on an arrow neither adds nor pages
  // while a name may be added.
  const std::vector<Case> cases{
      {"Return in the field", [](TForm4& f) -> QWidget* { return f.Edit1; }, Qt::Key_Return, true, true},
      {"Enter in the field", [](TForm4& f) -> QWidget* { return f.Edit1; }, Qt::Key_Enter, true, true},
      {"Return on add name", [](TForm4& f) -> QWidget* { return f.BitBtn1; }, Qt::Key_Return, true, true},
      {"space on add name", [](TForm4& f) -> QWidget* { return f.BitBtn1; }, Qt::Key_Space, true, true},
      {"Return on sluiten", [](TForm4& f) -> QWidget* { return f.BitBtn5; }, Qt::Key_Return, false, false},
      {"space on sluiten", [](TForm4& f) -> QWidget* { return f.BitBtn5; }, Qt::Key_Space, false, false},
      {"Return on an arrow", [](TForm4& f) -> QWidget* { return f.BitBtn4; }, Qt::Key_Return, false, true},
  };
  Create();
  game.level = 3;
  game.moveCount = 25;
  for (const Case& c : cases) {
    // Set before every opening, because an added name bars the mark.
    game.fameMark = FameCode::Earned;
    Open();
    form->Edit1->setText("Kim");
    const int page = form->PageShown();
    QWidget* target = c.target(*form);
    target->setFocus();
    QTest::keyClick(target, c.key);
    EXPECT_EQ(!form->Hof().HofTable.At(page, 1).Empty(), c.added) << c.what;
    EXPECT_EQ(form->isVisible(), c.shown) << c.what;
    EXPECT_EQ(form->PageShown(), page) << c.what << ": the page stays while a name may be added";
    // The entry is cleared so each case again checks rank 1 of the same page.
    if (c.added) form->Hof().HofTable.At(page, 1) = HofEntry();
    form->BitBtn5Click();
  }
  // Without a name to add, Return on an arrow pages.
  game.fameMark = FameCode::Barred;
  game.strategy = 0;
  Open();
  form->BitBtn4->setFocus();
  QTest::keyClick(form->BitBtn4, Qt::Key_Return);
  EXPECT_EQ(form->PageShown(), 1);
}

TEST_F(TForm4Test, WithoutAnEarnedWinTheFieldIsBarredAndTheArrowsPage) {
  WriteSampleFile();
  Create();
  game.fameMark = FameCode::Open;
  game.strategy = 0;
  Open();
  EXPECT_EQ(form->Edit1->text(), "   geen toegang");
  EXPECT_TRUE(form->Edit1->isReadOnly());
  EXPECT_FALSE(form->BitBtn1->isEnabled());
  // With the field barred, focus goes to the right arrow.
  EXPECT_EQ(form->focusWidget(), form->BitBtn4);

  QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
  // The left arrow does nothing on page 0.
  EXPECT_EQ(form->PageShown(), 0);
  std::vector<int> pages;
  for (int click = 0; click < 9; ++click) {
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    pages.push_back(form->PageShown());
  }
  // Pages run from 0 to 7, and the right arrow stops at 7.
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 7}));
  EXPECT_EQ(form->StaticText1->text(), "7");
  EXPECT_GT(PixelsInBand(10, RankTextColour(10)), 50) << "page 7 is full";

  for (int click = 0; click < 4; ++click) QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
  // Four clicks back from 7 give 3.
  EXPECT_EQ(form->PageShown(), 3);
  EXPECT_GT(PixelsInBand(1, RankTextColour(1)), 50);
  // Page 3 holds only SampleTable's single winner there.
  EXPECT_EQ(PixelsInBand(2, RankTextColour(2)), 0) << "one winner on page 3: the other bands are empty";
  // Opening without an earned win does not mark again.
  EXPECT_EQ(game.markHistory, std::vector<FameCode>{FameCode::Barred});
}

TEST_F(TForm4Test, ClosingGivesTheMainWindowBackAndReopeningStartsAfresh) {
  Create();
  game.fameMark = FameCode::Earned;
  game.strategy = 2;
  Open();
  // Half-typed text is dropped when the window closes without adding.
  form->Edit1->setText("half typed");
  QTest::mouseClick(form->BitBtn5, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());

  Open();
  EXPECT_FALSE(mainWindow.isEnabled());
  EXPECT_TRUE(form->Edit1->text().isEmpty()) << "nothing was added; the field is open again";
  EXPECT_FALSE(form->Edit1->isReadOnly());
  EXPECT_TRUE(form->Hof().HofTable.At(2, 1).Empty());
  form->close();  // the close box
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(mainWindow.isEnabled());

  game.fameMark = FameCode::Barred;
  Open();
  QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
  EXPECT_EQ(form->PageShown(), 3);
  form->BitBtn5Click();
  Open();
  // Each opening starts from the strategy page, 2, not from page 3 where the window was last
  // shown.
  EXPECT_EQ(form->PageShown(), 2) << "each opening shows the current strategy";
}

TEST_F(TForm4Test, TitleFrameAndHeadingsAreDrawn) {
  Open();
  // grab forces a paint, so the surface holds the finished drawing.
  form->grab();
  const Surface& surface = form->FormSurface();
  int yellow = 0;
  for (int y = kTitleBoxTop; y < kTitleBoxTop + kTitleBoxHeight; ++y) {
    for (int x = kTitleBoxLeft; x < kTitleBoxLeft + kTitleBoxWidth; ++x) {
      // Every black pixel in the title box has been recoloured.
      ASSERT_NE(surface.Pixel(x, y), palette::kBlack) << "every black pixel is recoloured";
      if (y == kTitleBoxTop + 29) yellow += surface.Pixel(x, y) == RGB(255, 255, 0);
      if (y == kTitleBoxTop + 20) yellow += surface.Pixel(x, y) == RGB(255, 210, 0);
    }
  }
  EXPECT_GT(yellow, 20);

  const auto boxPixel = [&](int x, int y) { return surface.Pixel(kTableBoxLeft + x, kTableBoxTop + y); };
  // The outer frame is (0, 120, 255) on the top corners and (0, 125, 255) on the right and bottom
  // edges, with a (0, 240, 255) inner line at 24 and at 494.
  EXPECT_EQ(boxPixel(0, 0), RGB(0, 120, 255));
  EXPECT_EQ(boxPixel(517, 0), RGB(0, 120, 255));
  EXPECT_EQ(boxPixel(517, 150), RGB(0, 125, 255));
  EXPECT_EQ(boxPixel(150, 299), RGB(0, 125, 255));
  EXPECT_EQ(boxPixel(24, 24), RGB(0, 240, 255));
  EXPECT_EQ(boxPixel(494, 150), RGB(0, 240, 255));
  EXPECT_EQ(boxPixel(25, 25), RowColour(1));
  EXPECT_EQ(boxPixel(493, 25 * 10 + 23), RowColour(10));
  // y 49 lies just after band 1, which covers 25 to 48.
  EXPECT_EQ(boxPixel(100, 49), kForm4Colour) << "a line of the window's colour between bands";

  int heading = 0;
  for (int y = 65; y < 88; ++y) {
    for (int x = 60; x < 470; ++x) heading += surface.Pixel(x, y) == RGB(255, 212, 0);
  }
  EXPECT_GT(heading, 100);
}

TEST_F(TForm4Test, UnusableFileIsReportedAndNamesAreShownButNotKept) {
  // A directory with the file's name makes both reading and writing fail.
  fs::create_directory(dir.Path() / "dropwell.hof");
  Create();
  game.fameMark = FameCode::Earned;
  MessageBoxAnswerer answerer;
  Open();
  EXPECT_EQ(answerer.texts, std::vector<std::string>{"kan ere-galerij niet lezen"});
  form->Edit1->setText("Femke");
  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(answerer.texts, (std::vector<std::string>{"kan ere-galerij niet lezen", "kan ere-galerij niet schrijven"}));
  // The name is still added to the table in memory and drawn, though it cannot be saved.
  EXPECT_EQ(form->Hof().HofTable.At(0, 1).Name.View(), "Femke");
  EXPECT_GT(PixelsInBand(1, RankTextColour(1)), 50);
  // The directory is left untouched.
  EXPECT_TRUE(fs::is_directory(dir.Path() / "dropwell.hof"));
}

TEST_F(TForm4Test, FailedSaveIsReportedAfterTheNameIsShown) {
  Create();
  game.fameMark = FameCode::Earned;
  Open();
  // The file read at the opening is swapped for a directory, so only the save fails.
  fs::remove(dir.Path() / "dropwell.hof");
  fs::create_directory(dir.Path() / "dropwell.hof");
  MessageBoxAnswerer answerer;
  form->Edit1->setText("Gijs");
  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(answerer.texts, std::vector<std::string>{"kan ere-galerij niet schrijven"});
  EXPECT_GT(PixelsInBand(1, RankTextColour(1)), 50);
  // The mark stays barred even though the save failed.
  EXPECT_EQ(game.fameMark, FameCode::Barred);
}

// A place without a name between winners is drawn as an empty band below them: the
// winners after it close up, and the drawn ranks run without a gap.
TEST_F(TForm4Test, PlaceWithoutANameIsDrawnEmptyBelowEveryWinner) {
  HofTable table = SampleTable();
  HofEntry& damaged = table.At(0, 2);  // "Bram": only the name's length byte lost
  // Level 128 on a place without a name makes a nameless place with a level. The loader moves such
  // places, like places at level 0, after the page's winners.
  damaged.Name.Length = 0;
  damaged.Level = 128;
  // A second empty place, with a nonzero level but still no name.
  table.At(0, 4).Level = 3;  // an empty place with a stray level
  WriteBytes(dir.Path() / "dropwell.hof", FileBytes(table));
  Open();
  form->grab();
  // After the load the order is Anna, Cas, then the damaged place at 3 and the empty one at 4.
  EXPECT_EQ(form->Hof().HofTable.At(0, 3).Level, 128) << "the file was taken, the nameless place whole";
  EXPECT_GT(PixelsInBand(1, RankTextColour(1)), 50);
  EXPECT_GT(PixelsInBand(2, RankTextColour(2)), 50) << "Cas, at rank 2";
  for (const int rank : {3, 4}) {
    int drawn = 0;
    for (int y = kTableBoxTop + 25 * rank; y < kTableBoxTop + 25 * rank + 24; ++y) {
      for (int x = kTableBoxLeft + 25; x <= kTableBoxLeft + kTableBoxWidth - 25; ++x) {
        // Any pixel other than the row background counts as drawn.
        drawn += form->FormSurface().Pixel(x, y) != RowColour(rank);
      }
    }
    EXPECT_EQ(drawn, 0) << "rank " << rank << " is an empty band";
  }
}

TEST_F(TForm4Test, ImplausibleDateIsLeftBlank) {
  HofTable table = SampleTable();
  // Both a NaN date and one far out of range leave the date column blank.
  table.At(0, 1).Date = std::nan("");
  table.At(0, 2).Date = 1e300;
  WriteBytes(dir.Path() / "dropwell.hof", FileBytes(table));
  Open();
  form->grab();
  const Surface& surface = form->FormSurface();
  const auto textInDateColumn = [&](int rank) {
    int count = 0;
    for (int y = kTableBoxTop + 25 * rank; y < kTableBoxTop + 25 * rank + 24; ++y) {
      // x 390 to 493 from the box's left edge is the date column.
      for (int x = kTableBoxLeft + 390; x <= kTableBoxLeft + 493; ++x) count += surface.Pixel(x, y) == RankTextColour(rank);
    }
    return count;
  };
  EXPECT_EQ(textInDateColumn(1), 0);
  EXPECT_EQ(textInDateColumn(2), 0);
  // Rank 3 keeps a valid date, which is drawn.
  EXPECT_GT(textInDateColumn(3), 20);
  EXPECT_GT(PixelsInBand(1, RankTextColour(1)), 50) << "the rest of the row is drawn";
}

}  // namespace
}  // namespace koldrix::testing
