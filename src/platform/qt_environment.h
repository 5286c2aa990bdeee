#pragma once
// Settings that must be in place before the QApplication exists.
//
// The game takes the desktop's scale (Xft.dpi or QT_SCALE_FACTOR on X11, the
// compositor's scale on Wayland) rounded to a whole factor k, so that every pixel of
// its pictures becomes a k x k block and the controls are drawn sharp at k times
// their size. Sizes and fonts are designed in pixels at factor 1.
//
// Test programs pin a whole factor (1 unless they ask for another) and 96 DPI, so
// their pixels are exact whatever the desktop says, and they ask for the offscreen
// platform unless one is chosen already, so they run without a display.

namespace koldrix {

enum class QtPlatform { AsConfigured, OffscreenUnlessSet };

void PrepareQtEnvironment(QtPlatform platform = QtPlatform::AsConfigured, int testFactor = 1);

// The whole factor that a scale given by the user (QT_SCALE_FACTOR) stands for:
// rounded half up, at least 1 and at most kLargestFactor; 1 for text that is no
// number.
inline constexpr int kLargestFactor = 8;
int WholeScaleFactor(const char* text);

}  // namespace koldrix
