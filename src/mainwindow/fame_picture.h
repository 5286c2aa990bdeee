#pragma once
// The picture of the hall-of-fame button, which shows the hall-of-fame mark: a blue
// "G", crossed out in red while barred (0), alone while open (1), in a blue frame
// once earned (2).
#include <cstdint>

#include "platform/rgb.h"
#include "platform/surface.h"

namespace koldrix {

constexpr int kFamePictureSize = 34;

// `face` is the button's face colour; other marks than 0 and 2 give the plain G.
Surface DrawFamePicture(uint8_t mark, Rgb face);
Surface DrawFamePicture(uint8_t mark);  // on the palette's button face

}  // namespace koldrix
