/*
 * Draws lines with Bresenham's integer error term, which steps x, y or both each time so that the
 * line's pixels stay closest to the ideal line. Each step plots a pixel or a pen-sized square. The
 * pen position is kept between calls so lines chain.
 */
#include "platform/surface_line_canvas.h"

#include <cstdlib>

namespace koldrix {

void SurfaceLineCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void SurfaceLineCanvas::LineTo(int x, int y) {
  int px = x_;
  int py = y_;
  const int dx = std::abs(x - px);
  const int dy = -std::abs(y - py);
  const int sx = px < x ? 1 : -1;
  const int sy = py < y ? 1 : -1;
  int error = dx + dy;
  // The loop stops on reaching the end point before plotting it, so MoveTo(0, 0), LineTo(3, 0)
  // sets x = 0, 1, 2, and a zero-length line sets nothing.
  while (px != x || py != y) {
    Plot(px, py);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += sx;
    }
    if (twice <= dx) {
      error += dx;
      py += sy;
    }
  }
  x_ = x;
  y_ = y;
}

void SurfaceLineCanvas::Plot(int x, int y) {
  if (width_ == 1) {
    surface_->SetPixel(x, y, pen_);
    return;
  }
  surface_->FillRect(x - width_ + 1, y - width_ + 1, width_, width_, pen_);
}

void SurfaceLineCanvas::Present() {
  if (present_) present_();
}

}  // namespace koldrix
