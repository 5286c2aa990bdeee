#pragma once
// The picture of the hall-of-fame button, which shows the hall-of-fame mark: a blue
// "G", crossed out in red while barred, alone while open, in a blue frame once earned.
#include "game/game_codes.h"
#include "platform/rgb.h"
#include "platform/surface.h"

namespace koldrix {

constexpr int kFamePictureSize = 34;

// `face` is the button's face colour; any mark but Barred and Earned gives the plain G.
Surface DrawFamePicture(FameCode mark, Rgb face);
Surface DrawFamePicture(FameCode mark);  // on the palette's button face

}  // namespace koldrix
