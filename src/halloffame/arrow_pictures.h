#pragma once
// The 17 x 10 pictures of the page buttons: a red triangle on silver, silver being
// shown as transparent on the button.
#include <QIcon>

#include "platform/surface.h"

namespace koldrix {

enum class ArrowDirection { Up, Down };

inline constexpr Rgb kArrowRed = RGB(255, 0, 0);
inline constexpr Rgb kArrowSilver = RGB(192, 192, 192);

// Rows 1..8 hold 15, 13, ..., 1 red pixels (down) or 1, 3, ..., 15 (up), centred on
// column 8; everything else is silver.
Surface ArrowPicture(ArrowDirection direction);

QIcon ArrowIcon(ArrowDirection direction);

}  // namespace koldrix
