/*
 * Draws the page-button arrows on a Surface and turns them into icons whose silver background
 * becomes transparent. ArrowPicture paints one red row per step, and ArrowIcon works on a 32-bit
 * ARGB copy of that picture.
 */
#include "halloffame/arrow_pictures.h"

#include <QImage>
#include <QPixmap>

namespace koldrix {

Surface ArrowPicture(ArrowDirection direction) {
  Surface picture(17, 10, kArrowSilver);
  for (int step = 0; step < 8; ++step) {
    // Down, step 0: row 1, halfWidth 7, red from x 1 to 15. Step 7: row 8, a single pixel at x 8.
    // Rows 0 and 9 stay silver.
    const int row = direction == ArrowDirection::Down ? 1 + step : 8 - step;
    const int halfWidth = 7 - step;  // 15 red pixels in the widest row
    picture.FillRect(8 - halfWidth, row, 2 * halfWidth + 1, 1, kArrowRed);
  }
  return picture;
}

QIcon ArrowIcon(ArrowDirection direction) {
  QImage image = ArrowPicture(direction).Image().convertToFormat(QImage::Format_ARGB32);
  const QRgb silver = qRgb(kArrowSilver.r, kArrowSilver.g, kArrowSilver.b);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Only pixels exactly equal to opaque silver become transparent.
      if (row[x] == silver) row[x] = qRgba(0, 0, 0, 0);
    }
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace koldrix
