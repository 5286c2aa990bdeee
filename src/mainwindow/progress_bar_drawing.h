#pragma once
// The search's progress bar: an arrow-shaped band that fills 4 pixels per step in red,
// white and blue rows. Each step is shown at once and then waits at least 4 ms, so
// the bar visibly moves while the search holds the thread.
#include <cstdint>

#include "platform/line_canvas.h"
#include "platform/tick_clock.h"

namespace koldrix {

constexpr int kProgressStepWait = 4;  // ms after each step

class ProgressBarDrawing {
 public:
  ProgressBarDrawing(LineCanvas& canvas, TickClock& clock) : canvas_(canvas), clock_(clock) {}

  // The empty band: the frame alone.
  void Reset();
  // Fills step number `steps` (1, 2, ...), shows it, then waits.
  void Step(uint8_t steps);
  // A repaint: the frame, then the steps so far, each row one pixel short of what
  // the steps drew.
  void Redraw();

  uint8_t Steps() const { return steps_; }

 private:
  void DrawFrame();

  LineCanvas& canvas_;
  TickClock& clock_;
  uint8_t steps_ = 0;
};

}  // namespace koldrix
