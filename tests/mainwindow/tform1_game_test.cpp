// Whole games on the real main window, played by simulated clicks and keys.
#include <random>
#include <vector>

#include "form1_fixture.h"
#include "mainwindow/cell_pictures.h"
#include "mainwindow/fame_picture.h"

namespace koldrix::testing {
namespace {

using State = Game::State;

// Whether a disc of `state` dropped into `column` would stand in four in a row.
bool DropWins(const Game& game, int column, CellState disc) {
  const int row = game.ColumnHeights[column] + 1;
  if (row > Game::kRows) return false;
  auto same = [&](int c, int r) {
    if (c < 1 || c > Game::kColumns || r < 1 || r > Game::kRows) return false;
    if (c == column && r == row) return true;
    const CellState cell = game.Board[c][r];
    return cell == disc || cell == (disc == CellState::Player ? CellState::PlayerInLine : CellState::ComputerInLine);
  };
  for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
    int run = 1;
    for (int s = 1; same(column + s * dc, row + s * dr); ++s) ++run;
    for (int s = 1; same(column - s * dc, row - s * dr); ++s) ++run;
    if (run >= 4) return true;
  }
  return false;
}

// A plain player: wins when it can, blocks the computer's win, avoids giving the
// computer the cell above, and otherwise picks at random from the seed.
int ChoosePlayerColumn(Game& game, std::mt19937& random) {
  std::vector<int> open, safe;
  for (int c = 1; c <= Game::kColumns; ++c) {
    if (game.ColumnHeights[c] >= Game::kRows) continue;
    if (DropWins(game, c, CellState::Player)) return c;
    open.push_back(c);
  }
  for (int c : open) {
    if (DropWins(game, c, CellState::Computer)) return c;
  }
  for (int c : open) {
    ++game.ColumnHeights[c];  // as if the player's disc stood there
    const bool givesWin = DropWins(game, c, CellState::Computer);
    --game.ColumnHeights[c];
    if (!givesWin) safe.push_back(c);
  }
  const std::vector<int>& from = safe.empty() ? open : safe;
  return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
}

class Form1GameTest : public Form1Test {
 protected:
  // Plays the game in progress to its end; moves alternate between mouse and keys.
  void PlayToEnd(std::mt19937& random) {
    for (int turn = 0; turn < 64 && game().AwaitingPlayerMove; ++turn) {
      const int column = ChoosePlayerColumn(game(), random);
      const uint8_t before = game().MoveCount;
      if (turn % 2 == 0) {
        MoveByMouse(column);
      } else {
        MoveByKey(column);
      }
      ASSERT_FALSE(game().AwaitingPlayerMove) << "move " << int(before) << " was not taken";
      RunPauses();
    }
  }

  // The cell's picture on the board surface, compared at its middle row.
  bool CellShows(int column, int row, CellState state) const {
    const Surface& board = form->BoardSurface();
    const Surface& picture = MakeCellPicturesOnce()[PictureOf(state)];
    for (int x = 0; x < 40; x += 3) {
      if (board.Pixel(40 * column + x, 320 - 40 * row + 5) != picture.Pixel(x, 5)) return false;
    }
    return true;
  }

  static const CellPictures& MakeCellPicturesOnce() {
    static const CellPictures pictures = MakeCellPictures();
    return pictures;
  }
};

TEST_F(Form1GameTest, WelcomeThenSetupThenAPlayerWinMarkedAndEarned) {
  EXPECT_EQ(form->msg->text().toStdString(), "... welkom bij KOLDRIX ...");
  EXPECT_TRUE(FireTimer1());
  EXPECT_EQ(form->Timer1.Interval(), 10u);  // the welcome stayed its second: now to setup
  RunPauses();
  EXPECT_EQ(form->msg->text().toStdString(), "kies level/strategie .. en start");
  EXPECT_TRUE(form->startBtn->isEnabled());

  Click(form->DownBtn);  // level 1: a player who looks ahead little can beat it
  ASSERT_EQ(game().Level, 1);
  std::mt19937 random(7);
  bool playerWon = false;
  for (int attempt = 0; attempt < 40 && !playerWon; ++attempt) {
    if (form->startBtn->text() == QStringLiteral("nieuw")) {
      Click(form->startBtn);  // after a game: back to the setup screen first
      RunPauses();
      ASSERT_EQ(form->msg->text().toStdString(), "kies level/strategie .. en start");
    }
    StartGame(0);
    ASSERT_EQ(game().GameState, State::PlayerTurn);
    EXPECT_EQ(form->ZetDisplay->text().toStdString(), "1");
    PlayToEnd(random);
    ASSERT_EQ(game().GameState, State::Setup);
    playerWon = form->msg->text() == QStringLiteral(" ... je hebt gewonnen ... !");
    if (form->msg->text() == QStringLiteral(" ... computer wint ... ")) {
      EXPECT_EQ(game().FameMark, FameCode::Barred);
    } else if (!playerWon) {
      EXPECT_EQ(form->msg->text().toStdString(), " ... einde spel ... ");
      EXPECT_EQ(form->ZetDisplay->text().toStdString(), "63");
    }
  }
  ASSERT_TRUE(playerWon);

  // The winning line shows the cross-lit player's picture, the other discs the plain ones.
  int marked = 0;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= game().ColumnHeights[c]; ++r) {
      const CellState cell = game().Board[c][r];
      EXPECT_TRUE(CellShows(c, r, cell)) << c << "," << r;
      marked += cell == CellState::PlayerInLine;
    }
  }
  EXPECT_GE(marked, 4);
  EXPECT_EQ(game().FameMark, FameCode::Earned);
  EXPECT_EQ(ToRgb(form->famebtn->icon().pixmap(kFamePictureSize).toImage().pixel(2, 16)), RGB(0, 0, 255));
  EXPECT_EQ(form->ZetDisplay->text().toInt(), game().MoveCount);

  // Take-back after the win removes the winning disc and unmarks the line.
  const int discs = game().MoveCount;
  Click(form->TerugBtn);
  EXPECT_EQ(game().MoveCount, discs - 1);
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= game().ColumnHeights[c]; ++r) EXPECT_TRUE(CellShows(c, r, game().Board[c][r]));
  }
  RunPauses();
  EXPECT_EQ(form->msg->text().toStdString(), "... doe een zet ... ");
  EXPECT_EQ(form->ZetDisplay->text().toInt(), discs);
  EXPECT_EQ(game().FameMark, FameCode::Barred);
}

TEST_F(Form1GameTest, TheComputersDiscIsRevealedRowByRowAfterTheProgressBarFills) {
  ToSetup();
  StartGame(1);  // the computer begins: its first turn runs inside this
  ASSERT_EQ(game().GameState, State::PlayerTurn);
  EXPECT_EQ(form->ZetDisplay->text().toStdString(), "2");

  MoveByKey(5);
  ASSERT_EQ(game().GameState, State::ComputerTurn);

  // Record every paint of the two paint boxes during the computer's turn.
  struct PaintLog : QObject {
    std::vector<QObject*> order;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) order.push_back(watched);
      return false;
    }
  } log;
  form->spel->installEventFilter(&log);
  form->progressbar->installEventFilter(&log);
  const uint64_t waitedBefore = clock.Waited();
  ASSERT_TRUE(FireTimer1());
  form->spel->removeEventFilter(&log);
  form->progressbar->removeEventFilter(&log);

  size_t lastBar = 0, firstBoard = log.order.size();
  int barPaints = 0, boardPaints = 0;
  for (size_t i = 0; i < log.order.size(); ++i) {
    if (log.order[i] == form->progressbar) {
      lastBar = i;
      ++barPaints;
    } else {
      firstBoard = std::min(firstBoard, i);
      ++boardPaints;
    }
  }
  EXPECT_GE(barPaints, 100);    // every step shown at once
  EXPECT_GE(boardPaints, 40);   // every pixel row of the disc shown at once
  EXPECT_LT(lastBar, firstBoard);
  EXPECT_GE(clock.Waited() - waitedBefore, 100u * 4 + 40u * 13);
  EXPECT_EQ(form->ProgressSteps(), 100);
}

TEST_F(Form1GameTest, KeysDuringThePlayersTurnAreSwallowedAndAFullColumnOnlyBeeps) {
  ToSetup();
  StartGame(0);
  form->UpBtn->setFocus();
  const uint8_t level = game().Level;
  QTest::keyClick(form->UpBtn, ' ');  // would step the level at any other time
  QTest::keyClick(form->UpBtn, 'a');
  EXPECT_EQ(game().Level, level);
  EXPECT_TRUE(game().AwaitingPlayerMove);

  // Fill column 1 by hand; its digit is then refused and the player still moves.
  for (int r = 1; r <= 7; ++r) game().Board[1][r] = r % 2 ? CellState::Computer : CellState::Player;
  game().ColumnHeights[1] = 7;
  MoveByKey(1);
  EXPECT_TRUE(game().AwaitingPlayerMove);
  // The beep is the sound theme's bell, handed to the sound layer.
  EXPECT_EQ(sounds.events, std::vector<std::string>{"bell"});
  MoveByKey(2);
  EXPECT_EQ(sounds.events.size(), 1u);
  EXPECT_FALSE(game().AwaitingPlayerMove);
  EXPECT_EQ(game().Board[2][1], CellState::Player);
}

TEST_F(Form1GameTest, ArrowsStepAndRepeatWhileHeldByAnyMouseButtonAndByKeys) {
  ToSetup();
  ASSERT_EQ(game().Level, 2);
  SendMouse(form->UpBtn, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
  EXPECT_EQ(form->level->text().toStdString(), "3");
  EXPECT_TRUE(form->Timer2.Enabled());
  EXPECT_EQ(form->Timer2.Interval(), 800u);
  form->Timer2Timer();
  EXPECT_EQ(form->level->text().toStdString(), "4");
  EXPECT_EQ(form->Timer2.Interval(), 300u);
  for (int i = 0; i < 6; ++i) form->Timer2Timer();  // up to 8, then no further
  EXPECT_EQ(form->level->text().toStdString(), "8");
  EXPECT_EQ(form->level->toolTip().toStdString(), "computer zoekt 17 zetten vooruit");
  SendMouse(form->UpBtn, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
  EXPECT_FALSE(form->Timer2.Enabled());

  ClickAt(form->StratUp, QPoint(5, 5), Qt::RightButton);
  EXPECT_EQ(form->StaticText4->text().toStdString(), "1");
  EXPECT_EQ(form->StaticText4->toolTip().toStdString(), "expansief");
  EXPECT_FALSE(form->Timer2.Enabled());

  form->StratDown->setFocus();
  QTest::keyClick(form->StratDown, ' ');
  EXPECT_EQ(form->StaticText4->text().toStdString(), "0");
  EXPECT_EQ(game().FameMark, FameCode::Open);  // changes before the start keep the game open
}

}  // namespace
}  // namespace koldrix::testing
