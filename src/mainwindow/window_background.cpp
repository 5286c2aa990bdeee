/*
 * Builds the window's background: a surface of window size filled with grey noise, then the
 * painted captions drawn over it, each twice, a black shadow first and the coloured text again two
 * pixels left and one up.
 */
#include "mainwindow/window_background.h"

#include "mainwindow/window_captions.h"
#include "widgets/palette.h"

namespace koldrix {

namespace {

constexpr int kNoiseBase = 160;
constexpr int kNoiseSpread = 20;
constexpr Rgb kCaptionShadow = palette::kBlack;

}  // namespace

Surface MakeWindowBackgroundSurface() { return Surface(kWindowWidth, kWindowHeight); }

void PaintWindowBackground(Surface& window, NoiseRandom& random) {
  for (int y = 0; y < window.Height(); ++y) {
    uint32_t* row = window.Row(y);
    for (int x = 0; x < window.Width(); ++x) {
      // The grey is 160 plus Next(20), given to red, green and blue alike, so the noise never
      // tints.
      const int grey = kNoiseBase + random.Next(kNoiseSpread);
      row[x] = OpaquePixel(RGB(grey, grey, grey));
    }
  }
  DrawWindowCaptions(window);
}

void DrawWindowCaptions(Surface& window) {
  for (const TDWLabel& caption : WindowCaptions) {
    window.TextOut(caption.x, caption.y, caption.text, kCaptionFont, kCaptionShadow);
    window.TextOut(caption.x - 2, caption.y - 1, caption.text, kCaptionFont, caption.colour);
  }
}

}  // namespace koldrix
