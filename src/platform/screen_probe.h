#pragma once
// The screen a new window opens on, as the X display describes it, read before the
// QApplication exists: Qt fixes its scale factor when it starts, so the factor at
// which the game's windows fit must be chosen before then.
#include <optional>

#include "platform/scale_choice.h"

namespace koldrix {

struct DesktopScreen {
  // Xft.dpi, the desktop's scale (96 for 100 %); 0 when the desktop sets none.
  int dotsPerInch = 0;
  // The part of the screen that windows may take (without panels), in device pixels.
  PixelSize available;
  // The window manager's frame around a window of fixed size, in device pixels.
  FrameWidths frame;
};

// The primary monitor of the X display in DISPLAY and its work area, Xft.dpi, and
// the frame the window manager puts around a fixed-size window (asked of it with
// _NET_REQUEST_FRAME_EXTENTS); nothing when the display cannot be reached.
std::optional<DesktopScreen> ProbeX11Screen();

}  // namespace koldrix
