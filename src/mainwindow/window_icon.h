#pragma once
// The main window's icon: a 6 x 6 grid of small red and blue discs on black, as a
// 32 x 32 picture in few colours.
#include "platform/surface.h"

namespace koldrix {

constexpr int kWindowIconSize = 32;

Surface DrawWindowIcon();

}  // namespace koldrix
