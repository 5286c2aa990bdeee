/*
 * Draws a small disc by mapping each pixel of its bounding square back into the 40 x 40 cell
 * picture and copying the shaded colour sampled there.
 */
#include "mainwindow/disc_stamp.h"

#include <cmath>

#include "mainwindow/cell_pictures.h"

namespace koldrix {

void StampDisc(Surface& target, double cx, double cy, double radius, CellPicture disc) {
  if (radius <= 0) return;
  // Radius 5 gives scale 4, so a pixel centre 2.5 right of cx samples the picture at u = 30.
  const double scale = 20.0 / radius;  // cell pictures have radius 20
  const int top = static_cast<int>(std::floor(cy - radius));
  const int left = static_cast<int>(std::floor(cx - radius));
  const int bottom = static_cast<int>(std::ceil(cy + radius));
  const int right = static_cast<int>(std::ceil(cx + radius));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      // Sample the cell picture at this pixel's centre.
      const double u = 20.0 + (x + 0.5 - cx) * scale;
      const double v = 20.0 + (y + 0.5 - cy) * scale;
      const double du = u - 20.0;
      const double dv = v - 20.0;
      // Samples on or outside the picture's radius-20 circle leave the target pixel as it was.
      if (du * du + dv * dv >= 400.0) continue;
      target.SetPixel(x, y, CellPixelColour(disc, static_cast<int>(std::lround(u)), static_cast<int>(std::lround(v))));
    }
  }
}

}  // namespace koldrix
