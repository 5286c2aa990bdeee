#pragma once
// Pen lines on a Surface, with the line rule the game's drawing is written for:
// LineTo covers its start point and leaves out its end point, and a chain of LineTo
// calls continues from the last end point. The pixels are set by a Bresenham walk,
// not by QPainter, whose lines include the end point. Present() hands the surface to
// whoever shows it (the window sets a callback that repaints at once).
#include <functional>

#include "platform/line_canvas.h"
#include "platform/surface.h"

namespace koldrix {

class SurfaceLineCanvas final : public LineCanvas {
 public:
  explicit SurfaceLineCanvas(Surface& surface) : surface_(&surface) {}

  void SetPenColour(Rgb colour) override { pen_ = colour; }
  Rgb PenColour() const { return pen_; }

  // Width 1 sets one pixel per step. Width w > 1 sets a w x w square per step whose
  // bottom-right pixel is the step's point (width 2: the point and its neighbours
  // to the left, above and up-left), so a square outline stays centred on its path.
  void SetPenWidth(int width) { width_ = width < 1 ? 1 : width; }
  int PenWidth() const { return width_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  int PenX() const { return x_; }
  int PenY() const { return y_; }

  void SetPresent(std::function<void()> present) { present_ = std::move(present); }
  void Present() override;

  Surface& Target() { return *surface_; }

 private:
  void Plot(int x, int y);

  Surface* surface_;
  std::function<void()> present_;
  Rgb pen_{};
  int width_ = 1;
  int x_ = 0;
  int y_ = 0;
};

}  // namespace koldrix
