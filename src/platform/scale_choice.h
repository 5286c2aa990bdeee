#pragma once
// The whole scale factor the game's windows are drawn at: the desktop's scale rounded
// to a whole factor, or a smaller one where the windows would not fit the screen at
// it. Plain C++: the numbers come from the desktop (screen_probe.h).
#include <span>

namespace koldrix {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The widths of a window frame around the client area.
struct FrameWidths {
  int left = 0, right = 0, top = 0, bottom = 0;
  friend constexpr bool operator==(FrameWidths, FrameWidths) = default;
};

// The largest whole factor k, from `desktopFactor` down, at which every client area
// of `clientSizes` (design pixels, shown k times as large) fits with `frame` into
// `available`; 1 when none larger does. `available` and `frame` are device pixels.
int FittingScaleFactor(int desktopFactor, PixelSize available, FrameWidths frame,
                       std::span<const PixelSize> clientSizes);

}  // namespace koldrix
