#pragma once
// The red triangles of the arrow buttons (level and strategy here, the page arrows
// of the hall of fame): 17 x 10, rows 1..8 hold 1, 3, ..., 15 red pixels centred on
// column 8; the rest is silver, which the buttons show as their face.
#include "platform/rgb.h"
#include "platform/surface.h"

namespace koldrix {

constexpr int kArrowWidth = 17;
constexpr int kArrowHeight = 10;
constexpr Rgb kArrowBackground = RGB(192, 192, 192);

enum class ArrowDirection { Up, Down };

Surface DrawArrowPicture(ArrowDirection direction);

}  // namespace koldrix
