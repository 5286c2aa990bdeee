#include "mainwindow/window_icon.h"

#include "mainwindow/icon_pattern.h"
#include "widgets/palette.h"

namespace koldrix {

namespace {

constexpr int kPitch = 5;  // 6 discs of 4 pixels and a pixel between, a pixel of margin
constexpr Rgb kLightRed = RGB(255, 128, 128);
constexpr Rgb kLightBlue = RGB(128, 128, 255);

// A disc of 4 x 4 pixels without its corners, with a highlight at its upper left.
void DrawSmallDisc(Surface& icon, int left, int top, Rgb colour, Rgb highlight) {
  icon.FillRect(left + 1, top, 2, 4, colour);
  icon.FillRect(left, top + 1, 4, 2, colour);
  icon.SetPixel(left + 1, top + 1, highlight);
}

}  // namespace

Surface DrawWindowIcon() {
  Surface icon(kWindowIconSize, kWindowIconSize, palette::kBlack);
  for (int row = 0; row < kIconGrid; ++row) {
    for (int column = 0; column < kIconGrid; ++column) {
      const bool red = IconDiscIsRed(row, column);
      DrawSmallDisc(icon, 1 + kPitch * column, 1 + kPitch * row, red ? palette::kRed : palette::kBlue, red ? kLightRed : kLightBlue);
    }
  }
  return icon;
}

}  // namespace koldrix
