// The main window as a screen reader finds it: the board as a table of named cells,
// a name for every control, captions linked to their values, a screen reader's
// actions doing what clicks do, and the game spoken as it goes.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "form1_fixture.h"
#include "mainwindow/spoken_texts.h"
#include "platform/hold_gate.h"
#include "platform/keep_alive_clock.h"

namespace koldrix::testing {
namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

std::string Name(QAccessibleInterface* accessible) {
  return accessible != nullptr ? accessible->text(QAccessible::Name).toStdString() : "(none)";
}

// The name of the label of a control (Qt lists it as the control's Label), or "".
std::string LabelOf(QObject* control) {
  for (const auto& [other, relation] : Accessible(control)->relations(QAccessible::Label)) return Name(other);
  return "";
}

class Form1AccessibleTest : public Form1Test {
 protected:
  QAccessibleTableInterface* Board() { return Accessible(form->spel)->tableInterface(); }

  // The board's cell (column 1..9, row 1..7 from the bottom).
  std::string CellName(int column, int row) { return Name(Board()->cellAt(Game::kRows - row, column - 1)); }
};

TEST_F(Form1AccessibleTest, TheBoardIsATableOfSevenRowsByNineColumnsWhoseCellsFollowTheGame) {
  QAccessibleInterface* board = Accessible(form->spel);
  ASSERT_NE(board->tableInterface(), nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  EXPECT_EQ(Name(board), "speelbord");
  EXPECT_EQ(Board()->rowCount(), 7);
  EXPECT_EQ(Board()->columnCount(), 9);
  EXPECT_EQ(board->childCount(), 63);
  EXPECT_EQ(CellName(3, 7), "kolom 3, rij 7: leeg");
  EXPECT_EQ(board->child(0), Board()->cellAt(0, 0));  // the top row first, as on the screen

  ToSetup();
  StartGame(0);
  for (int column : {5, 5, 4}) {
    MoveByMouse(column);
    RunPauses();
  }
  for (int column = 1; column <= Game::kColumns; ++column) {
    for (int row = 1; row <= Game::kRows; ++row) {
      EXPECT_EQ(CellName(column, row), SpokenCell(column, row, PictureOf(game().Board[column][row])));
    }
  }
  EXPECT_EQ(CellName(5, 1), "kolom 5, rij 1: blauw");

  // The marker follows the pointer; the board tells its column while the player is to move.
  const int row = game().ColumnHeights[8] + 1;
  SendMouse(form->spel, QEvent::MouseMove, CellMiddle(8, row));
  EXPECT_EQ(board->text(QAccessible::Description).toStdString(), "markering in kolom 8");
  EXPECT_EQ(CellName(8, row), "kolom 8, rij " + std::to_string(row) + ": markering");
  MoveByKey(2);
  EXPECT_EQ(board->text(QAccessible::Description).toStdString(), "");

  // A winning line's discs are told as such.
  form->DrawCell(5, 1, PictureOf(CellState::PlayerInLine));
  EXPECT_EQ(CellName(5, 1), "kolom 5, rij 1: blauw, vier op een rij");
}

TEST_F(Form1AccessibleTest, EveryControlHasANameAndTheValuesAreReadWithTheirCaptions) {
  ToSetup();
  const std::vector<std::pair<QWidget*, std::string>> names{
      {form->UpBtn, "level hoger"},
      {form->DownBtn, "level lager"},
      {form->StratUp, "strategie hoger"},
      {form->StratDown, "strategie lager"},
      {form->TerugBtn, "zet terug"},
      {form->famebtn, "ere-galerij"},
      {form->startBtn, "start"},
      {form->InfoBtn, "info"},
      {form->AnalyseBtn, "analyse"},
      {form->spel, "speelbord"},
      {form->progressbar, "voortgang"},
      {form->StaticText4, "0, random"},
      {form->msg, "kies level/strategie .. en start"},
      {form->level, "2"},
      {form->ZetDisplay, "0"},
  };
  for (const auto& [control, name] : names)
    EXPECT_EQ(Name(Accessible(control)), name) << control->objectName().toStdString();
  EXPECT_EQ(Accessible(form->level)->text(QAccessible::Description).toStdString(), "computer zoekt 5 zetten vooruit");
  // Each arrow tells the value it steps with its hint.
  const std::vector<std::pair<QWidget*, std::string>> descriptions{
      {form->UpBtn, "level 2, gebruik spatiebalk of muis om level te verhogen"},
      {form->DownBtn, "level 2, gebruik spatiebalk of muis om level te verlagen"},
      {form->StratUp, "strategie 0, random"},
      {form->StratDown, "strategie 0, random"},
  };
  for (const auto& [arrow, description] : descriptions) {
    EXPECT_EQ(Accessible(arrow)->text(QAccessible::Description).toStdString(), description);
  }

  // The painted captions label the controls beneath them.
  const std::vector<std::pair<QWidget*, std::string>> captions{{form->beginkeuze, "eerste zet"},
                                                               {form->StaticText4, "strategie"},
                                                               {form->level, "level"},
                                                               {form->ZetDisplay, "zet"}};
  for (const auto& [control, caption] : captions) EXPECT_EQ(LabelOf(control), caption) << caption;

  Click(form->StratUp);
  EXPECT_EQ(Name(Accessible(form->StaticText4)), "1, expansief");
  EXPECT_EQ(Accessible(form->StratDown)->text(QAccessible::Description).toStdString(), "strategie 1, expansief");
  Click(form->UpBtn);
  EXPECT_EQ(Accessible(form->DownBtn)->text(QAccessible::Description).toStdString(),
            "level 3, gebruik spatiebalk of muis om level te verlagen");
}

TEST_F(Form1AccessibleTest, TheAnalysisLabelsTellTheirColumnAndMeaningWhileTheTextStays) {
  ToSetup();
  const std::vector<std::pair<std::string, std::string>> shown{
      {"W3", "kolom 1: winst in 3 zetten"}, {"V2", "kolom 1: verlies in 2"}, {" ==", "kolom 1: geen uitslag"}};
  for (const auto& [text, name] : shown) {
    form->SetAnalysisText(1, text);
    EXPECT_EQ(form->AnalysisLabels[1]->text().toStdString(), text);
    EXPECT_EQ(Name(Accessible(form->AnalysisLabels[1])), name);
  }
}

// What a click does, the screen reader's action does: without a mouse release.
TEST_F(Form1AccessibleTest, AScreenReadersPressStepsAnArrowAndItsToggleShowsTheAnalysis) {
  ToSetup();
  struct Press {
    QWidget* arrow;
    int level, strategy;
  };
  for (const Press& press : {Press{form->UpBtn, 3, 0}, Press{form->DownBtn, 2, 0}, Press{form->StratUp, 2, 1},
                             Press{form->StratDown, 2, 0}}) {
    QAccessibleActionInterface* actions = Accessible(press.arrow)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return game().Level == press.level && game().Strategy == press.strategy; }, 2000))
        << press.arrow->objectName().toStdString();
    EXPECT_FALSE(form->Timer2.Enabled());  // no repeat left running
  }

  QAccessibleActionInterface* analyse = Accessible(form->AnalyseBtn)->actionInterface();
  ASSERT_TRUE(analyse->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  for (bool down : {true, false}) {
    analyse->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(form->AnalyseBtn->isChecked(), down);
    for (int column = 1; column <= Game::kColumns; ++column) EXPECT_EQ(form->AnalysisLabels[column]->isVisible(), down);
  }
  // A click still toggles once and shows the labels once.
  Click(form->AnalyseBtn);
  EXPECT_TRUE(form->AnalyseBtn->isChecked());
  EXPECT_TRUE(form->AnalysisLabels[5]->isVisible());
}

// "eerste zet" keeps its look of a box with an edit field, but is read as a plain
// list named by its item, and takes no typed text; the arrow keys choose.
TEST_F(Form1AccessibleTest, TheFirstMoverBoxIsAPlainListThatTakesNoTyping) {
  ToSetup();
  QAccessibleInterface* box = Accessible(form->beginkeuze);
  EXPECT_EQ(box->role(), QAccessible::ComboBox);
  EXPECT_EQ(Name(box), "speler");
  EXPECT_FALSE(box->state().editable);
  EXPECT_EQ(box->childCount(), 0);
  ASSERT_NE(box->textInterface(), nullptr);
  EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()).toStdString(), "speler")
      << "the value a reader reads";
  EXPECT_TRUE(form->beginkeuze->isEditable()) << "the look of the design";

  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->beginkeuze->setFocus();
  QTest::keyClicks(form->beginkeuze, "comp");
  EXPECT_EQ(form->beginkeuze->currentText().toStdString(), "speler");
  EXPECT_EQ(form->BeginkeuzeItem(), 0);
  QTest::keyClick(form->beginkeuze, Qt::Key_Down);
  EXPECT_EQ(form->BeginkeuzeItem(), 1);
  EXPECT_EQ(Name(box), "computer");
  // The window speaks the item chosen: its newest notification.
  QAccessibleInterface* window = Accessible(form.get());
  QAccessibleInterface* bar = window->child(window->childCount() - 1);
  ASSERT_EQ(bar->role(), QAccessible::StatusBar);
  EXPECT_EQ(Name(bar->child(0)), "computer");
}

// With a screen reader the board takes the focus last in the Tab order, and the
// arrow keys walk its cells: one has the focus; digits still drop discs.
TEST_F(Form1AccessibleTest, WithAScreenReaderTheBoardIsWalkedCellByCell) {
  EXPECT_EQ(form->spel->focusPolicy(), Qt::NoFocus) << "without a reader nothing changes";
  QAccessible::setActive(true);  // as a screen reader's arrival tells the windows
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ToSetup();
  StartGame(0);
  EXPECT_EQ(form->spel->focusPolicy(), Qt::TabFocus);
  form->InfoBtn->setFocus();
  QTest::keyClick(form->InfoBtn, Qt::Key_Tab);  // beginkeuze is disabled in a game
  ASSERT_TRUE(form->spel->hasFocus());

  const auto focusedCells = [this] {
    std::vector<std::string> focused;
    for (int i = 0; i < Accessible(form->spel)->childCount(); ++i) {
      QAccessibleInterface* cell = Accessible(form->spel)->child(i);
      if (cell->state().focused && cell->state().focusable) focused.push_back(Name(cell));
    }
    return focused;
  };
  struct Step {
    Qt::Key key;
    std::string cell;
  };
  const std::vector<Step> steps{{Qt::Key_unknown, "kolom 5, rij 1: leeg"}, {Qt::Key_Left, "kolom 4, rij 1: leeg"},
                                {Qt::Key_Up, "kolom 4, rij 2: leeg"},     {Qt::Key_End, "kolom 9, rij 2: leeg"},
                                {Qt::Key_Right, "kolom 9, rij 2: leeg"},  {Qt::Key_Home, "kolom 1, rij 2: leeg"},
                                {Qt::Key_Down, "kolom 1, rij 1: leeg"},   {Qt::Key_Down, "kolom 1, rij 1: leeg"}};
  for (const Step& step : steps) {
    if (step.key != Qt::Key_unknown) QTest::keyClick(form->spel, step.key);
    EXPECT_EQ(focusedCells(), std::vector<std::string>{step.cell});
  }
  MoveByKey(3);
  EXPECT_EQ(game().Board[3][1], CellState::Player);

  QAccessible::setActive(false);
  EXPECT_EQ(form->spel->focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(form->spel->hasFocus());
  EXPECT_TRUE(focusedCells().empty());
}

// --- Speech ---

// Moves one millisecond at every reading, so a hold's waits pass in no real time and
// its keep-alive serves the window system as in the game.
class SteppingClock final : public TickClock {
 public:
  uint32_t TickCount() override { return ++now_; }

 private:
  uint32_t now_ = 0;
};

// The newest notification in the window's status bar: what a screen reader was last
// told to speak.
std::string Newest(QWidget* window) {
  QAccessibleInterface* accessible = Accessible(window);
  for (int i = 0; i < accessible->childCount(); ++i) {
    QAccessibleInterface* child = accessible->child(i);
    if (child->role() == QAccessible::StatusBar && child->childCount() > 0) return Name(child->child(0));
  }
  return "";
}

// The main window as the game runs it, serving the window system during its holds,
// and what a screen reader was told there: each newest notification, and when.
class SpokenGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  // When it was told: "search" or "reveal" inside the computer's hold, "rest" outside.
  void Listen(const char* when) {
    const std::string newest = Newest(&form);
    if (newest == lastNewest) return;
    lastNewest = newest;
    told.emplace_back(newest, when);
  }

  int ComputerDiscs() {
    int discs = 0;
    for (int c = 1; c <= Game::kColumns; ++c) {
      for (int r = 1; r <= Game::kRows; ++r) discs += form.game().Board[c][r] == CellState::Computer;
    }
    return discs;
  }

  // The step timer's pauses in no time, with what the game's rest would handle.
  void RunPauses() {
    QCoreApplication::sendPostedEvents();
    Listen("rest");
    for (int i = 0; i < 200 && form.Timer1.Enabled(); ++i) {
      form.Timer1Timer();
      QCoreApplication::sendPostedEvents();
      Listen("rest");
    }
  }

  std::vector<std::string> Spoken() {
    std::vector<std::string> spoken;
    for (const auto& [text, when] : told) spoken.push_back(text);
    told.clear();
    return spoken;
  }

  std::vector<std::pair<std::string, std::string>> told;
  std::string lastNewest;
  int discsBefore = 0;
  SteppingClock time;
  KeepAliveClock clock{time, [this] {
                         PumpWindowSystem();
                         Listen(ComputerDiscs() > discsBefore ? "reveal" : "search");
                       }};
  RecordingSounds sounds;
  TForm1 form{&clock, &sounds};
};

TEST_F(SpokenGameTest, TheComputerIsHeardSearchingBeforeItsDiscAndItsMoveWithTheTurnAfterIt) {
  RunPauses();
  Click(form.startBtn);
  RunPauses();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"welkom bij KOLDRIX", "kies level/strategie en start", "doe een zet"}));

  QTest::keyClick(&form, '5');
  QCoreApplication::sendPostedEvents();
  Listen("rest");
  EXPECT_TRUE(Spoken().empty());  // the computer's turn comes 10 ms later: it is told with it
  discsBefore = ComputerDiscs();
  RunPauses();
  const int column = form.game().MoveHistory[2];
  const int row = form.game().ColumnHeights[column];
  const std::string computer = "computer: kolom " + std::to_string(column) + ", rij " + std::to_string(row);
  ASSERT_EQ(told.size(), 2u);
  // The search was heard while it ran, before the computer's disc appeared.
  EXPECT_EQ(told[0], std::make_pair(std::string("speler: kolom 5, rij 1. computer zoekt"), std::string("search")));
  EXPECT_EQ(told[1], std::make_pair(computer + ". doe een zet", std::string("rest")));
  told.clear();

  Click(form.TerugBtn);
  RunPauses();
  EXPECT_EQ(Spoken(),
            (std::vector<std::string>{"zet terug: kolom " + std::to_string(column) + ", rij " + std::to_string(row) +
                                      " en kolom 5, rij 1. geen ere-galerij: zet teruggenomen. doe een zet"}));

  Click(form.UpBtn);
  QCoreApplication::sendPostedEvents();
  Listen("rest");
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"level 3: computer zoekt 7 zetten vooruit"}));
}

// With the analysis on, the player's move bars the hall of fame, said once with its
// reason, and the readout is told after each turn; a change of level after the
// start says its own reason.
TEST_F(SpokenGameTest, TheAnalysisIsToldWithTheTurnAndAsTheReasonOnce) {
  RunPauses();
  Click(form.AnalyseBtn);
  Click(form.startBtn);
  RunPauses();
  Spoken();
  for (int column : {5, 5}) {
    QTest::keyClick(&form, static_cast<char>('0' + column));
    discsBefore = ComputerDiscs();
    RunPauses();
  }
  const std::vector<std::string> spoken = Spoken();
  const auto count = [&](const std::string& part) {
    return std::count_if(spoken.begin(), spoken.end(),
                         [&](const std::string& text) { return text.find(part) != std::string::npos; });
  };
  EXPECT_EQ(count("geen ere-galerij: analyse gebruikt"), 1);
  ASSERT_FALSE(spoken.empty());
  std::vector<std::string> labels;
  for (int column = 1; column <= Game::kColumns; ++column) labels.push_back(form.AnalysisLabels[column]->text().toStdString());
  const std::string readout = SpokenReadout(labels);
  ASSERT_FALSE(readout.empty());
  const std::string& last = spoken.back();
  EXPECT_TRUE(last.size() > readout.size() && last.substr(last.size() - readout.size() - 15) == ". doe een zet. " + readout)
      << last;

  form.game().SetFameMark(FameCode::Open);
  Click(form.UpBtn);
  RunPauses();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"level 3: computer zoekt 7 zetten vooruit. geen ere-galerij: level gewijzigd"}));
}

TEST_F(SpokenGameTest, AWinThatEarnsAPlaceTellsIt) {
  form.EarnedPlace = [] { return 3; };
  RunPauses();
  Click(form.startBtn);
  RunPauses();
  Spoken();
  form.game().SetFameMark(FameCode::Earned);
  RunPauses();
  EXPECT_EQ(Spoken(), (std::vector<std::string>{"ere-galerij: plaats 3 verdiend"}));
  EXPECT_EQ(Accessible(form.famebtn)->text(QAccessible::Description).toStdString(), "plaats 3 verdiend");
  form.game().SetFameMark(FameCode::Barred);  // as an added name bars it
  RunPauses();
  EXPECT_TRUE(Spoken().empty());
}

}  // namespace
}  // namespace koldrix::testing
