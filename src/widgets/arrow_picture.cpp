#include "widgets/arrow_picture.h"

#include "widgets/picture_icon.h"

namespace koldrix {

Surface DrawArrowPicture(ArrowDirection direction) {
  Surface picture(kArrowWidth, kArrowHeight, kArrowBackground);
  for (int row = 1; row <= 8; ++row) {
    // The point is the narrow row: at the top for Up, at the bottom for Down.
    const int halfWidth = direction == ArrowDirection::Up ? row - 1 : 8 - row;
    picture.FillRect(8 - halfWidth, row, 2 * halfWidth + 1, 1, palette::kRed);
  }
  return picture;
}

QIcon ArrowIcon(ArrowDirection direction) {
  return IconWithoutBackground(DrawArrowPicture(direction), kArrowBackground);
}

}  // namespace koldrix
