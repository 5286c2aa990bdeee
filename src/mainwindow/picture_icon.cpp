/*
 * Turns button pictures into Qt pixmaps and icons, clearing every pixel of one background colour.
 */
#include "mainwindow/picture_icon.h"

#include <QImage>

namespace koldrix {

QPixmap PictureAsPixmap(const Surface& picture) { return QPixmap::fromImage(picture.Image()); }

QIcon IconWithoutBackground(const Surface& picture, Rgb background) {
  // The 32-bit format lets each scan line be read as whole pixels; each exact match of the opaque
  // background becomes fully transparent.
  QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
  const uint32_t face = OpaquePixel(background);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] == face) row[x] = 0;
    }
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace koldrix
