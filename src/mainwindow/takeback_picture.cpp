#include "mainwindow/takeback_picture.h"

#include "mainwindow/disc_stamp.h"
#include "widgets/palette.h"

namespace koldrix {

namespace {

constexpr Rgb kArrowColour = palette::kYellow;

// An arrow pointing up along column `x`, its tip at row `tip`, its shaft ending
// at row `end`.
void DrawUpArrow(Surface& picture, int x, int tip, int end) {
  picture.FillRect(x - 1, tip + 3, 3, end - tip - 2, kArrowColour);
  for (int row = 0; row < 4; ++row) picture.FillRect(x - row, tip + row, 2 * row + 1, 1, kArrowColour);
}

}  // namespace

Surface DrawTakeBackPicture() {
  Surface picture(kTakeBackPictureSize, kTakeBackPictureSize, kTakeBackBackground);
  StampDisc(picture, 7.0, 19.0, 5.5, PictureOf(CellState::Player));
  StampDisc(picture, 19.0, 19.0, 5.5, PictureOf(CellState::Computer));
  DrawUpArrow(picture, 6, 1, 12);
  DrawUpArrow(picture, 18, 1, 12);
  return picture;
}

}  // namespace koldrix
