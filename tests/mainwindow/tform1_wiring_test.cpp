// What the game draws and writes reaches the real window: the column marker under
// the pointer, the progress bar's band, the hall-of-fame picture, the analysis labels.
#include <cstdlib>
#include <string>

#include "form1_fixture.h"
#include "mainwindow/fame_picture.h"

namespace koldrix::testing {
namespace {

constexpr Rgb kMarkerMiddle = RGB(190, 250, 230);
constexpr Rgb kHoleMiddle = RGB(150, 150, 150);

using Form1WiringTest = Form1Test;

// Window point of the middle of a cell.
QPoint WindowMiddle(int column, int row) { return CellMiddle(column, row) + QPoint(kSpelLeft, kSpelTop); }

TEST_F(Form1WiringTest, MarkerFollowsThePointerOntoTheNextFreeCellAndLeavesWithItsColumn) {
  ToSetup();
  SendMouse(form->spel, QEvent::MouseMove, CellMiddle(4, 1));  // no move awaited yet
  EXPECT_EQ(form->BoardSurface().Pixel(40 * 4 + 20, 300), kHoleMiddle);

  StartGame(0);
  MoveByKey(4);
  RunPauses();
  const int free = game().ColumnHeights[4] + 1;  // above the player's disc, and maybe the computer's
  const QPoint markerAt = WindowMiddle(4, free);

  SendMouse(form->spel, QEvent::MouseMove, CellMiddle(4, free));
  EXPECT_EQ(form->BoardSurface().Pixel(markerAt.x() - kSpelLeft, markerAt.y() - kSpelTop), kMarkerMiddle);
  EXPECT_EQ(ScreenPixel(markerAt.x(), markerAt.y()), kMarkerMiddle);

  // Elsewhere in its column, or in the frame above or below it: the marker stays.
  for (const QPoint at : {CellMiddle(4, 1), CellMiddle(4, 6), QPoint(40 * 4 + 3, 10), QPoint(40 * 4 + 30, 350)}) {
    SendMouse(form->spel, QEvent::MouseMove, at);
    EXPECT_EQ(game().MarkedColumn, 4);
    EXPECT_EQ(ScreenPixel(markerAt.x(), markerAt.y()), kMarkerMiddle);
  }
  // Into the next column, off the middle of its cells: gone, and shown nowhere.
  SendMouse(form->spel, QEvent::MouseMove, QPoint(40 * 5 + 2, 300));
  EXPECT_EQ(game().MarkedColumn, -1);
  EXPECT_EQ(ScreenPixel(markerAt.x(), markerAt.y()), kHoleMiddle);
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 7; ++r) EXPECT_NE(form->BoardSurface().Pixel(40 * c + 20, 340 - 40 * r), kMarkerMiddle);
  }

  // A click anywhere on the board while the marker stands makes the move there.
  const int row5 = game().ColumnHeights[5] + 1;
  SendMouse(form->spel, QEvent::MouseMove, CellMiddle(5, row5));
  ClickAt(form->spel, QPoint(40 * 8 + 35, 40));
  EXPECT_EQ(game().Board[5][row5], CellState::Player);
}

TEST_F(Form1WiringTest, TheMarkerOutlivesARepaintAndGoesWithADigitKeyMove) {
  ToSetup();
  StartGame(0);
  const QPoint markerAt = WindowMiddle(6, 1);
  SendMouse(form->spel, QEvent::MouseMove, CellMiddle(6, 1));
  for (QWidget* repainted : {static_cast<QWidget*>(form->spel), static_cast<QWidget*>(form.get())}) {
    repainted->repaint();
    EXPECT_EQ(ScreenPixel(markerAt.x(), markerAt.y()), kMarkerMiddle) << repainted->objectName().toStdString();
  }
  // The digit moves in another column; the marker does not stay behind.
  MoveByKey(2);
  EXPECT_EQ(game().Board[2][1], CellState::Player);
  EXPECT_EQ(ScreenPixel(markerAt.x(), markerAt.y()), kHoleMiddle);
  EXPECT_EQ(form->BoardSurface().Pixel(markerAt.x() - kSpelLeft, markerAt.y() - kSpelTop), kHoleMiddle);
}

TEST_F(Form1WiringTest, ProgressBarShowsEveryStepThenOnePixelLessAfterARepaint) {
  ToSetup();
  const Surface emptyBar = form->ProgressBarSurface();  // the frame alone, as setup drew it
  StartGame(1);
  ASSERT_EQ(form->ProgressSteps(), 100);

  auto stripe = [](int y) { return y <= 3 ? RGB(250, 0, 0) : y <= 6 ? RGB(250, 250, 250) : RGB(0, 0, 250); };
  auto offset = [](int y) { return 5 - std::abs(y - 5); };
  const QPoint barAt = form->progressbar->pos();
  for (int y = 0; y <= 10; ++y) {
    for (int x = offset(y); x <= offset(y) + 399; ++x) {
      ASSERT_EQ(form->ProgressBarSurface().Pixel(x, y), stripe(y)) << x << "," << y;
      ASSERT_EQ(ScreenPixel(barAt.x() + x, barAt.y() + y), stripe(y)) << x << "," << y;
    }
  }

  form->progressbar->repaint();
  for (int y = 0; y <= 10; ++y) {
    const int last = offset(y) + 399;
    EXPECT_EQ(form->ProgressBarSurface().Pixel(last - 1, y), stripe(y)) << y;
    EXPECT_EQ(form->ProgressBarSurface().Pixel(last, y), emptyBar.Pixel(last, y)) << y;
    EXPECT_EQ(ScreenPixel(barAt.x() + last, barAt.y() + y), emptyBar.Pixel(last, y)) << y;
  }
  // A new game's setup empties the bar again.
  Click(form->startBtn);  // "nieuw" while the player is to move: abandons the game
  RunPauses();
  for (int y = 0; y <= 10; ++y) {
    EXPECT_EQ(ScreenPixel(barAt.x() + offset(y) + 20, barAt.y() + y), emptyBar.Pixel(offset(y) + 20, y));
  }
}

TEST_F(Form1WiringTest, FameButtonShowsTheMarkOfEachPhase) {
  auto shows = [&](FameCode mark) {
    const QImage shown = form->famebtn->icon().pixmap(QSize(kFamePictureSize, kFamePictureSize)).toImage();
    const Surface expected = DrawFamePicture(mark);
    if (shown.size() != QSize(kFamePictureSize, kFamePictureSize)) return false;
    for (int y = 0; y < kFamePictureSize; ++y) {
      for (int x = 0; x < kFamePictureSize; ++x) {
        if (ToRgb(shown.pixel(x, y)) != expected.Pixel(x, y)) return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(shows(FameCode::Open));     // made by the window's creation
  game().SetFameMark(FameCode::Barred);  // as the hall of fame's creation does
  EXPECT_TRUE(shows(FameCode::Barred));
  ToSetup();
  EXPECT_TRUE(shows(FameCode::Open));
  StartGame(0);
  Click(form->AnalyseBtn);
  MoveByKey(5);  // moved with the analysis on: barred
  EXPECT_TRUE(shows(FameCode::Barred));
  game().SetFameMark(FameCode::Earned);
  EXPECT_TRUE(shows(FameCode::Earned));
}

// The text and colour the readout gives a recorded value; empty when it leaves the label.
struct Readout {
  std::string text;
  Rgb colour;
};
Readout ExpectedReadout(uint8_t value) {
  if (value >= 1 && value <= 9) return {"W" + std::to_string(value + 1), RGB(0, 0, 250)};
  if (value == 10) return {" ==", RGB(0, 200, 0)};
  if (value >= 11 && value <= 20) return {"V" + std::to_string(21 - value), RGB(220, 0, 0)};
  if (value == 200) return {"W1", RGB(0, 0, 250)};
  return {"  ", RGB(0, 0, 0)};
}

TEST_F(Form1WiringTest, AnalysisButtonShowsAndHidesTheLabelsWithTheirReadout) {
  ToSetup();
  for (int i = 1; i <= 9; ++i) ASSERT_FALSE(form->AnalysisLabels[i]->isVisible());
  Click(form->AnalyseBtn);
  EXPECT_TRUE(form->AnalyseBtn->isChecked());
  EXPECT_EQ(form->AnalyseBtn->ShownImage(), BulbImage::Down);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_TRUE(form->AnalysisLabels[i]->isVisible());
    EXPECT_EQ(form->AnalysisLabels[i]->text().toStdString(), "  ");
  }

  // Past the third move the computer searches; its second move gets a readout.
  StartGame(0);
  MoveByKey(4);
  RunPauses();
  MoveByKey(6);
  RunPauses();
  ASSERT_EQ(game().MoveCount, 5);
  const auto& record = game().AnalysisRecords[2];
  int written = 0;
  form->repaint();
  for (int c = 1; c <= 9; ++c) {
    const Readout expected = ExpectedReadout(record[c]);
    TInfo* label = form->AnalysisLabels[c];
    EXPECT_EQ(label->text().toStdString(), expected.text) << c;
    if (expected.text != "  ") {
      ++written;
      EXPECT_EQ(ToRgb(label->palette().color(QPalette::WindowText).rgb()), expected.colour) << c;
    }
    EXPECT_EQ(ScreenPixel(40 * c + 12, 15), RGB(224, 224, 224)) << c;  // on the screen, over the frame
  }
  EXPECT_GT(written, 0);

  Click(form->AnalyseBtn);
  EXPECT_FALSE(form->AnalyseBtn->isChecked());
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(form->AnalysisLabels[i]->isVisible());
  EXPECT_EQ(form->AnalysisLabels[1]->text().toStdString(), ExpectedReadout(record[1]).text);  // texts kept
}

}  // namespace
}  // namespace koldrix::testing
