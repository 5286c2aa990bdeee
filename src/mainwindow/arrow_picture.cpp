#include "mainwindow/arrow_picture.h"

namespace koldrix {

Surface DrawArrowPicture(ArrowDirection direction) {
  Surface picture(kArrowWidth, kArrowHeight, kArrowBackground);
  for (int row = 1; row <= 8; ++row) {
    // The point is the narrow row: at the top for Up, at the bottom for Down.
    const int halfWidth = direction == ArrowDirection::Up ? row - 1 : 8 - row;
    picture.FillRect(8 - halfWidth, row, 2 * halfWidth + 1, 1, RGB(255, 0, 0));
  }
  return picture;
}

}  // namespace koldrix
