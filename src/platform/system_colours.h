#pragma once
// The desktop's colours that pictures drawn for buttons must match.
#include "platform/rgb.h"

namespace koldrix {

// The face colour of push buttons in the application's palette, so a picture
// filled with it blends into its button. Needs the application object.
Rgb ButtonFaceColour();

}  // namespace koldrix
