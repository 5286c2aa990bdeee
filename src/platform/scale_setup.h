#pragma once
// The game's scale factor, chosen before the QApplication exists: Qt fixes it when it
// starts, and a factor at which the windows do not fit the screen leaves title bars
// and controls out of reach.
#include <span>

#include "platform/scale_choice.h"

namespace koldrix {

// Sets Qt up for the game (qt_environment.h). On X11 the windows are drawn at the
// desktop's scale rounded to a whole factor, lowered to the largest factor at which
// every client area of `clientSizes` (design pixels) fits, with the window manager's
// frame, in the available area of the screen it opens on; 1 when none larger does.
// Elsewhere Qt rounds the desktop's scale. Gives that frame (device pixels; zero
// where unknown) for placing the windows.
FrameWidths PrepareGameScale(std::span<const PixelSize> clientSizes);

}  // namespace koldrix
