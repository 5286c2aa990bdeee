#pragma once
// The red triangles of the arrow buttons (level and strategy in the main window, the
// page arrows of the hall of fame): 17 x 10, rows 1..8 hold 1, 3, ..., 15 red pixels
// centred on column 8; the rest is silver, which the buttons show as their face.
#include <QIcon>

#include "platform/rgb.h"
#include "platform/surface.h"
#include "widgets/palette.h"

namespace koldrix {

constexpr int kArrowWidth = 17;
constexpr int kArrowHeight = 10;
constexpr Rgb kArrowBackground = palette::kSilver;

enum class ArrowDirection { Up, Down };

Surface DrawArrowPicture(ArrowDirection direction);

// The picture as a button's icon, its silver made transparent.
QIcon ArrowIcon(ArrowDirection direction);

}  // namespace koldrix
