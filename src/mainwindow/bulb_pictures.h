#pragma once
// The four 30 x 30 images of the analysis button, in the order the button uses
// them: up (an unlit bulb with dark teal glass), disabled and pressed (a yellow
// outline of a bulb), down (a lit yellow bulb). Transparent around the bulb.
#include <array>

#include "platform/surface.h"

namespace koldrix {

constexpr int kBulbPictureSize = 30;

enum class BulbImage { Up = 0, Disabled = 1, Pressed = 2, Down = 3 };

Surface DrawBulbPicture(BulbImage image);
std::array<Surface, 4> DrawBulbPictures();

}  // namespace koldrix
