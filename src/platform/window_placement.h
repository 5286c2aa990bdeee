#pragma once
// Where a window of the game opens: wholly on its screen, frame included.
#include "platform/scale_choice.h"

class QScreen;
class QWidget;

namespace koldrix {

// The frame the window manager puts around the game's windows (device pixels), as
// it told before Qt started; placing a window that has not been shown yet needs it.
void SetExpectedWindowFrame(FrameWidths frame);

// Moves the top-level `window`, with its frame, to the middle of the available area
// of `screen`, shifted to lie wholly within it; a window larger than that area keeps
// its title bar at the area's top-left corner.
void PlaceOnScreen(QWidget& window, const QScreen* screen);

}  // namespace koldrix
