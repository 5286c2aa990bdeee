#include "mainwindow/board_drawing.h"

#include "mainwindow/window_captions.h"
#include "widgets/palette.h"

namespace koldrix {

namespace {

constexpr int kFrameRings = 40;
constexpr Rgb kNumberColour = palette::kWhite;
// Written on the window canvas in the captions' font.
constexpr const FontSpec& kNumberFont = kCaptionFont;

bool OnBoard(int column, int row) { return column >= 1 && column <= kBoardColumns && row >= 1 && row <= kBoardRows; }

}  // namespace

Surface MakeBoardSurface() { return Surface(kBoardWidth, kBoardHeight, Surface::Start::Transparent); }

void BoardDrawing::DrawBoard(const BoardCells& board) {
  DrawFrame();
  for (int column = 1; column <= kBoardColumns; ++column) {
    for (int row = 1; row <= kBoardRows; ++row) DrawCell(column, row, PictureOf(board.CellAt(column, row)));
  }
  DrawColumnNumbers();
}

// Each ring is one connected line: light along the top and left, dark along the
// bottom and right, so the frame looks bevelled, lit from the upper left.
void BoardDrawing::DrawFrame() {
  spel_.SetPenWidth(1);
  for (int i = 1; i <= kFrameRings; ++i) {
    const int a = (5 * i) / 2;
    const int right = kBoardWidth - 1 - i;
    const int bottom = kBoardHeight - 1 - i;
    spel_.SetPenColour(RGB(250 - a, 250 - a, 0));
    spel_.MoveTo(right, i);
    spel_.LineTo(i, i);
    spel_.LineTo(i, bottom);
    spel_.SetPenColour(RGB(150 + a, 150 + a, 0));
    spel_.LineTo(right, bottom);
    spel_.LineTo(right, i);
  }
}

void BoardDrawing::DrawColumnNumbers() {
  for (int n = 1; n <= kBoardColumns; ++n) {
    const char digit[2] = {static_cast<char>('0' + n), '\0'};
    // Under its column, in the frame's band below the bottom row.
    spel_.Target().TextOut(CellLeft(n) + 17, CellTop(0) + 7, digit, kNumberFont, kNumberColour);
  }
}

void BoardDrawing::DrawCell(int column, int row, CellPicture picture) {
  if (!OnBoard(column, row)) return;
  spel_.Target().Draw(CellLeft(column), CellTop(row), pictures_[picture]);
}

void BoardDrawing::RevealCell(int column, int row, CellPicture shown) {
  if (!OnBoard(column, row)) return;
  const Surface& picture = pictures_[shown];
  for (int y = 0; y < kCellSize; ++y) {
    clock_.BusyWait(kRevealRowWait);
    spel_.Target().CopyRow(CellLeft(column), CellTop(row) + y, picture, y);
    spel_.Present();
  }
}

}  // namespace koldrix
