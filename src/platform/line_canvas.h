#pragma once
// The line drawing that the logic asks of a picture: a pen colour, move-to and
// line-to. LineTo covers its start point and stops short of its end point, and a
// chain of LineTo calls continues from the last end point. Present() puts what was
// drawn on the screen at once, also while the thread is held by a busy wait.
#include "platform/rgb.h"

namespace koldrix {

class LineCanvas {
 public:
  virtual ~LineCanvas() = default;
  virtual void SetPenColour(Rgb colour) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Present() = 0;
};

}  // namespace koldrix
