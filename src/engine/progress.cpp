// The search's progress bar: an arrow-shaped band filled 4 pixels per step in red,
// white and blue rows. Each step waits at least 4 ms so the bar visibly moves; the
// band is drawn straight onto its canvas while the search holds the thread.
#include <cstdlib>

#include "engine/engine.h"

namespace koldrix {
namespace {

// Row y of the band is shifted right by off(y): a notched left end, a pointed right end.
int Offset(int y) { return 5 - std::abs(y - 5); }

Rgb StripeColour(int y) {
  if (y <= 3) return RGB(250, 0, 0);
  if (y <= 6) return RGB(250, 250, 250);
  return RGB(0, 0, 250);
}

}  // namespace

void Engine::DrawProgressFrame() {
  LineCanvas& canvas = *progressbar_;
  canvas.SetPenColour(RGB(128, 128, 128));
  for (int y = 0; y <= 10; ++y) {
    canvas.MoveTo(Offset(y), y);
    canvas.LineTo(Offset(y) + 400, y);
  }
  // A two-pixel edge: dark along the top and the notch, light along the bottom and the point.
  for (int i = 0; i <= 1; ++i) {
    canvas.SetPenColour(RGB(0, 0, 0));
    canvas.MoveTo(400 - i, i);
    canvas.LineTo(2 * i, i);
    canvas.LineTo(i + 5, 5);
    canvas.LineTo(2 * i, 10 - i);
    canvas.SetPenColour(RGB(240, 240, 240));
    canvas.LineTo(400, 10 - i);
    canvas.LineTo(405 - i, 5);
    canvas.LineTo(400, i);
  }
}

uint8_t Engine::SearchProgress(ProgressMode mode) {
  if (progressbar_ != nullptr && (mode == ProgressMode::Reset || mode == ProgressMode::Redraw)) DrawProgressFrame();
  if (mode == ProgressMode::Reset) ProgressPosition = 0;
  if (mode == ProgressMode::Step) {
    if (progressbar_ != nullptr) {
      const int k = ProgressPosition;
      for (int y = 0; y <= 10; ++y) {
        progressbar_->SetPenColour(StripeColour(y));
        progressbar_->MoveTo(4 * k + Offset(y), y);
        progressbar_->LineTo(4 * k + 4 + Offset(y), y);
      }
    }
    ProgressPosition = static_cast<uint8_t>(ProgressPosition + 1);
  }
  if (mode == ProgressMode::Redraw && ProgressPosition != 0 && progressbar_ != nullptr) {
    // One pixel short of what the steps drew: the last filled column keeps the frame's grey.
    const int filled = 4 * ProgressPosition - 1;
    for (int y = 0; y <= 10; ++y) {
      progressbar_->SetPenColour(StripeColour(y));
      progressbar_->MoveTo(Offset(y), y);
      progressbar_->LineTo(filled + Offset(y), y);
    }
  }
  if (progressbar_ != nullptr) progressbar_->Present();
  if (mode == ProgressMode::Step) clock_.BusyWait(4);
  return ProgressPosition;
}

}  // namespace koldrix
