#include "mainwindow/progress_bar_drawing.h"

#include <cstdlib>

#include "platform/rgb.h"

namespace koldrix {
namespace {

constexpr int kBandLength = 400;
constexpr int kStepWidth = 4;
constexpr Rgb kFrameGrey = RGB(128, 128, 128);
constexpr Rgb kEdgeDark = RGB(0, 0, 0);
constexpr Rgb kEdgeLight = RGB(240, 240, 240);

// Row y of the band is shifted right by off(y): a notched left end, a pointed right end.
int Offset(int y) { return 5 - std::abs(y - 5); }

Rgb StripeColour(int y) {
  if (y <= 3) return RGB(250, 0, 0);
  if (y <= 6) return RGB(250, 250, 250);
  return RGB(0, 0, 250);
}

}  // namespace

void ProgressBarDrawing::DrawFrame() {
  canvas_.SetPenColour(kFrameGrey);
  for (int y = 0; y <= 10; ++y) {
    canvas_.MoveTo(Offset(y), y);
    canvas_.LineTo(Offset(y) + kBandLength, y);
  }
  // A two-pixel edge: dark along the top and the notch, light along the bottom and the point.
  for (int i = 0; i <= 1; ++i) {
    canvas_.SetPenColour(kEdgeDark);
    canvas_.MoveTo(kBandLength - i, i);
    canvas_.LineTo(2 * i, i);
    canvas_.LineTo(i + 5, 5);
    canvas_.LineTo(2 * i, 10 - i);
    canvas_.SetPenColour(kEdgeLight);
    canvas_.LineTo(kBandLength, 10 - i);
    canvas_.LineTo(kBandLength + 5 - i, 5);
    canvas_.LineTo(kBandLength, i);
  }
}

void ProgressBarDrawing::Reset() {
  DrawFrame();
  steps_ = 0;
  canvas_.Present();
}

void ProgressBarDrawing::Step(uint8_t steps) {
  const int k = steps - 1;
  for (int y = 0; y <= 10; ++y) {
    canvas_.SetPenColour(StripeColour(y));
    canvas_.MoveTo(kStepWidth * k + Offset(y), y);
    canvas_.LineTo(kStepWidth * k + kStepWidth + Offset(y), y);
  }
  steps_ = steps;
  canvas_.Present();
  clock_.BusyWait(kProgressStepWait);
}

void ProgressBarDrawing::Redraw() {
  DrawFrame();
  if (steps_ != 0) {
    // One pixel short of what the steps drew: the last filled column keeps the frame's grey.
    const int filled = kStepWidth * steps_ - 1;
    for (int y = 0; y <= 10; ++y) {
      canvas_.SetPenColour(StripeColour(y));
      canvas_.MoveTo(Offset(y), y);
      canvas_.LineTo(filled + Offset(y), y);
    }
  }
  canvas_.Present();
}

}  // namespace koldrix
