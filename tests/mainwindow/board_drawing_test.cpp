#include "mainwindow/board_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "hold_clock.h"
#include "pixel_checks.h"

namespace koldrix {
namespace {

constexpr Rgb kWhite = RGB(255, 255, 255);

class BoardDrawingTest : public testing::Test {
 protected:
  BoardDrawingTest() : drawing_(canvas_, TestCellPictures(), clock_) {}

  static const CellPictures& Pictures() { return TestCellPictures(); }

  // Whether the cell's 40 x 40 pixels show the picture exactly.
  bool CellShows(int column, int row, CellPicture picture) const {
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (spel_.RawPixel(40 * column + x, 320 - 40 * row + y) != Pictures()[picture].RawPixel(x, y)) return false;
      }
    }
    return true;
  }

  Surface spel_ = MakeBoardSurface();
  SurfaceLineCanvas canvas_{spel_};
  FakeTickClock clock_;
  BoardDrawing drawing_;
};

struct FramePixel {
  int x, y;
  Rgb colour;
};

TEST_F(BoardDrawingTest, FrameRingsAreLightAtTopAndLeftAndDarkAtBottomAndRight) {
  drawing_.DrawBoard(CellArray{});
  const FramePixel cases[] = {
      {1, 1, RGB(248, 248, 0)},       // ring 1: a = 2
      {438, 1, RGB(248, 248, 0)},     // top-right corner: the ring's start, light
      {1, 358, RGB(152, 152, 0)},     // bottom-left corner: where the dark part starts
      {438, 358, RGB(152, 152, 0)},
      {200, 2, RGB(245, 245, 0)},     // ring 2: a = 5
      {2, 200, RGB(245, 245, 0)},
      {3, 100, RGB(243, 243, 0)},     // ring 3: a = 7
      {200, 349, RGB(175, 175, 0)},   // ring 10 bottom: a = 25
      {429, 200, RGB(175, 175, 0)},   // ring 10 right
      {10, 200, RGB(225, 225, 0)},    // ring 10 left
      {39, 39, RGB(153, 153, 0)},     // ring 39: a = 97
      {400, 320, RGB(247, 247, 0)},   // ring 39, bottom-right corner
      {200, 39, RGB(153, 153, 0)},
      {40, 40, RGB(235, 233, 211)},   // ring 40 lies under the cells
      {399, 319, RGB(235, 233, 211)},
  };
  for (const FramePixel& c : cases) {
    EXPECT_EQ(spel_.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    EXPECT_FALSE(spel_.IsTransparent(c.x, c.y));
  }
}

TEST_F(BoardDrawingTest, TheOutermostRingIsNeverDrawn) {
  drawing_.DrawBoard(CellArray{});
  for (int x = 0; x < kBoardWidth; ++x) {
    EXPECT_TRUE(spel_.IsTransparent(x, 0)) << x;
    EXPECT_TRUE(spel_.IsTransparent(x, kBoardHeight - 1)) << x;
  }
  for (int y = 0; y < kBoardHeight; ++y) {
    EXPECT_TRUE(spel_.IsTransparent(0, y)) << y;
    EXPECT_TRUE(spel_.IsTransparent(kBoardWidth - 1, y)) << y;
  }
  // Everything inside it is drawn.
  for (int y = 1; y < kBoardHeight - 1; ++y) {
    for (int x = 1; x < kBoardWidth - 1; ++x) ASSERT_FALSE(spel_.IsTransparent(x, y)) << x << "," << y;
  }
}

TEST_F(BoardDrawingTest, EveryCellShowsThePictureOfItsState) {
  CellArray board;
  board.Set(1, 1, CellState::Computer);
  board.Set(9, 7, CellState::Player);
  board.Set(5, 3, CellState::ComputerInLine);
  board.Set(2, 1, CellState::PlayerInLine);
  drawing_.DrawBoard(board);
  for (int column = 1; column <= 9; ++column) {
    for (int row = 1; row <= 7; ++row) {
      EXPECT_TRUE(CellShows(column, row, PictureOf(board.CellAt(column, row)))) << column << "," << row;
    }
  }
}

TEST_F(BoardDrawingTest, ColumnNumbersAreWhiteInTheBottomBandUnderTheirColumns) {
  drawing_.DrawBoard(CellArray{});
  std::vector<int> whiteByColumn(11, 0);
  for (int y = 0; y < kBoardHeight; ++y) {
    for (int x = 0; x < kBoardWidth; ++x) {
      if (spel_.Pixel(x, y) != kWhite) continue;
      // Number n starts at (40n + 17, 327): inside the band under its column.
      ASSERT_GE(y, 327);
      ASSERT_LT(y, 347);
      const int n = (x - 17) / 40;
      ASSERT_GE(x, 40 * n + 17) << x;
      ASSERT_LT(x, 40 * n + 17 + 16) << x;
      ++whiteByColumn[static_cast<size_t>(n)];
    }
  }
  EXPECT_EQ(whiteByColumn[0], 0);
  EXPECT_EQ(whiteByColumn[10], 0);
  for (int n = 1; n <= 9; ++n) EXPECT_GT(whiteByColumn[static_cast<size_t>(n)], 10) << n;
  EXPECT_NE(whiteByColumn[1], whiteByColumn[8]);  // "1" and "8" differ
}

TEST_F(BoardDrawingTest, DrawCellPutsThePictureAtTheCellsTopLeft) {
  drawing_.DrawCell(1, 7, Picture(3));
  drawing_.DrawCell(9, 1, Picture(2));
  EXPECT_EQ(spel_.RawPixel(40, 40), Pictures()[Picture(3)].RawPixel(0, 0));
  EXPECT_TRUE(CellShows(1, 7, Picture(3)));
  EXPECT_TRUE(CellShows(9, 1, Picture(2)));
  EXPECT_TRUE(spel_.IsTransparent(39, 40));
  EXPECT_TRUE(spel_.IsTransparent(400, 280));
  EXPECT_TRUE(spel_.IsTransparent(360, 320));
}

TEST_F(BoardDrawingTest, CellsOffTheBoardAreNotDrawn) {
  drawing_.DrawCell(0, 1, Picture(2));
  drawing_.DrawCell(10, 1, Picture(2));
  drawing_.DrawCell(1, 0, Picture(2));
  drawing_.DrawCell(1, 8, Picture(2));
  drawing_.RevealCell(0, 0, Picture(2));
  for (int y = 0; y < kBoardHeight; ++y) {
    for (int x = 0; x < kBoardWidth; ++x) ASSERT_TRUE(spel_.IsTransparent(x, y)) << x << "," << y;
  }
  EXPECT_EQ(clock_.Waited(), 0u);
}

// Each of the 40 rows is copied after a 13 ms wait and shown at once: at the k-th
// showing, rows 0..k-1 show the new picture and the rows below still the old.
TEST_F(BoardDrawingTest, RevealCopiesOneRowPerWaitAndShowsEachRow) {
  drawing_.DrawCell(4, 2, Picture(2));
  int presented = 0;
  canvas_.SetPresent([&] {
    ++presented;
    EXPECT_EQ(clock_.Waited(), 13u * static_cast<unsigned>(presented));
    for (int y = 0; y < 40; ++y) {
      const CellPicture shown = y < presented ? Picture(0) : Picture(2);
      for (int x = 0; x < 40; ++x) {
        ASSERT_EQ(spel_.RawPixel(160 + x, 240 + y), Pictures()[shown].RawPixel(x, y))
            << "showing " << presented << " pixel " << x << "," << y;
      }
    }
  });
  drawing_.RevealCell(4, 2, Picture(0));
  EXPECT_EQ(presented, 40);
  EXPECT_EQ(clock_.Waited(), 520u);
  EXPECT_TRUE(CellShows(4, 2, Picture(0)));
}

// The reveal holds the thread for over half a second; its waits call the clock's
// keep-alive as they spin, so the window is served at least every 100 ms of it.
TEST(RevealKeepAlive, ComesThroughoutTheReveal) {
  test::HoldClock clock;
  Surface spel = MakeBoardSurface();
  SurfaceLineCanvas canvas{spel};
  BoardDrawing drawing(canvas, TestCellPictures(), clock);
  drawing.RevealCell(4, 2, Picture(2));
  EXPECT_GE(clock.Now(), 520u);
  EXPECT_GE(clock.callsInWaits, 40u);
  EXPECT_LE(clock.longestGap, 100u);
}

TEST_F(BoardDrawingTest, DrawingTheBoardPresentsNothingAndNeverWaits) {
  int presented = 0;
  canvas_.SetPresent([&] { ++presented; });
  drawing_.DrawBoard(CellArray{});
  drawing_.DrawCell(3, 3, Picture(1));
  EXPECT_EQ(presented, 0);
  EXPECT_EQ(clock_.Waited(), 0u);
}

}  // namespace
}  // namespace koldrix
