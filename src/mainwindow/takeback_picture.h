#pragma once
// The picture of the take-back button: a red and a blue disc, each with an arrow
// pointing up out of it, on dark purple. 26 x 26.
#include "platform/surface.h"

namespace koldrix {

constexpr int kTakeBackPictureSize = 26;
constexpr Rgb kTakeBackBackground = RGB(64, 0, 80);

Surface DrawTakeBackPicture();

}  // namespace koldrix
