/*
 * Tries each whole factor from the desktop's down to 2 and returns the first at which every client
 * area plus the frame fits in both directions. For example, desktop factor 3, 600 pixels high
 * available, a client 200 high and frame 32 + 4: 636 fails, 436 fits, giving 2.
 */
#include "platform/scale_choice.h"

namespace koldrix {

namespace {

bool FitsAt(int factor, PixelSize available, FrameWidths frame, std::span<const PixelSize> clientSizes) {
  for (const PixelSize client : clientSizes) {
    if (factor * client.width + frame.left + frame.right > available.width) return false;
    if (factor * client.height + frame.top + frame.bottom > available.height) return false;
  }
  return true;
}

}  // namespace

int FittingScaleFactor(int desktopFactor, PixelSize available, FrameWidths frame,
                       std::span<const PixelSize> clientSizes) {
  for (int factor = desktopFactor; factor > 1; --factor) {
    if (FitsAt(factor, available, frame, clientSizes)) return factor;
  }
  return 1;
}

}  // namespace koldrix
