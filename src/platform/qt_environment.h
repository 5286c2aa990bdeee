#pragma once
// Settings that must be in place before the QApplication exists.
//
// The game draws at a whole scale factor k, so that every pixel of its pictures
// becomes a k x k block and the controls are drawn sharp at k times their size. Sizes
// and fonts are designed in pixels at factor 1. On X11 the game chooses k itself
// (scale_setup.h); elsewhere Qt rounds the desktop's scale to a whole factor.
//
// Test programs pin a whole factor (1 unless they ask for another) and 96 DPI, so
// their pixels are exact whatever the desktop says, and they ask for the offscreen
// platform unless one is chosen already, so they run without a display.

namespace koldrix {

enum class QtPlatform { AsConfigured, OffscreenUnlessSet };

void PrepareQtEnvironment(QtPlatform platform = QtPlatform::AsConfigured, int testFactor = 1);

// Makes Qt draw at exactly `factor`, whatever the desktop's DPI says.
void PinScaleFactor(int factor);

// The whole factor that a scale given by the user (QT_SCALE_FACTOR) stands for:
// rounded half up, at least 1 and at most kLargestFactor; 1 for text that is no
// number.
inline constexpr int kLargestFactor = 8;
int WholeScaleFactor(const char* text);

// The desktop's scale as a whole factor, as Qt would take it on X11: Xft.dpi
// (`dotsPerInch`, 0 when unset) or QT_FONT_DPI over 96, rounded half up, times the
// user's QT_SCALE_FACTOR; only the latter where QT_ENABLE_HIGHDPI_SCALING is 0.
int DesktopScaleFactor(int dotsPerInch);

}  // namespace koldrix
