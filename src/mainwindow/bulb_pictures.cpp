/*
 * Paints the analysis button's bulb images with QPainter onto transparent 30 x 30 surfaces, with
 * antialiasing on. The unlit and lit images each fill the glass outline with a radial gradient and
 * add a filament and a screw base. The outline image strokes the same glass path in yellow.
 * DrawBulbPictures returns the images in BulbImage's numeric order.
 */
#include "mainwindow/bulb_pictures.h"
#include "widgets/palette.h"
#include "widgets/widget_colours.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace koldrix {

namespace {

constexpr Rgb kTealGlass = RGB(0, 80, 90);
constexpr Rgb kTealShine = RGB(90, 170, 180);
constexpr Rgb kLitCentre = RGB(255, 255, 220);
constexpr Rgb kScrew = RGB(150, 150, 150);
constexpr Rgb kScrewDark = RGB(90, 90, 90);

// The glass: a round top narrowing into a neck that meets the screw base.
QPainterPath GlassOutline() {
  QPainterPath path;
  // Starts at the left end of the neck and widens out to x = 5.5. The arc then runs clockwise over
  // the top of the circle centred at (15, 10.5) with radius 9.5, and the path comes back down to
  // the neck's right end; closing the path draws the neck's bottom edge.
  path.moveTo(11.0, 20.5);
  path.cubicTo(10.5, 17.0, 5.5, 15.5, 5.5, 10.5);
  path.arcTo(QRectF(5.5, 1.0, 19.0, 19.0), 180.0, -180.0);
  path.cubicTo(24.5, 15.5, 19.5, 17.0, 19.0, 20.5);
  path.closeSubpath();
  return path;
}

void DrawFilament(QPainter& painter, const QColor& colour) {
  painter.setPen(QPen(colour, 1.0));
  painter.setBrush(Qt::NoBrush);
  // Two uprights, at x = 13 and x = 17, run from y = 19 up to y = 12 and are joined by a V that
  // dips to (15, 14).
  painter.drawPolyline(QPolygonF({QPointF(13.0, 19.0), QPointF(13.0, 12.0), QPointF(15.0, 14.0),
                                  QPointF(17.0, 12.0), QPointF(17.0, 19.0)}));
}

void DrawScrewBase(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(kScrew));
  painter.drawRect(QRectF(11.0, 21.0, 8.0, 5.0));
  // Two one-pixel dark bands across the base act as threads, and the small rectangle below them is
  // the contact.
  painter.setBrush(ToQColor(kScrewDark));
  painter.drawRect(QRectF(11.0, 22.0, 8.0, 1.0));
  painter.drawRect(QRectF(11.0, 24.0, 8.0, 1.0));
  painter.drawRect(QRectF(13.0, 26.0, 4.0, 2.0));
}

void DrawUnlit(QPainter& painter) {
  // The gradient is centred above and left of the glass's middle, so the shine sits in the upper
  // left.
  QRadialGradient glass(QPointF(12.0, 7.0), 12.0);
  glass.setColorAt(0.0, ToQColor(kTealShine));
  glass.setColorAt(1.0, ToQColor(kTealGlass));
  painter.setPen(QPen(QColor(0, 40, 45), 1.0));
  painter.setBrush(glass);
  painter.drawPath(GlassOutline());
  DrawFilament(painter, QColor(40, 40, 40));
  DrawScrewBase(painter);
}

void DrawOutline(QPainter& painter) {
  painter.setPen(QPen(ToQColor(palette::kYellow), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(GlassOutline());
  // Traces the base and its contact with the same yellow pen.
  painter.drawRect(QRectF(11.5, 21.5, 7.0, 4.0));
  painter.drawLine(QPointF(13.5, 27.0), QPointF(16.5, 27.0));
}

void DrawLit(QPainter& painter) {
  // Rays around the glass.
  painter.setPen(QPen(ToQColor(palette::kYellow), 1.5, Qt::SolidLine, Qt::RoundCap));
  // Two level rays left and right of the glass, and two slanting ones at its upper corners.
  painter.drawLine(QPointF(1.0, 10.5), QPointF(3.0, 10.5));
  painter.drawLine(QPointF(27.0, 10.5), QPointF(29.0, 10.5));
  painter.drawLine(QPointF(3.0, 2.5), QPointF(4.5, 4.0));
  painter.drawLine(QPointF(27.0, 2.5), QPointF(25.5, 4.0));
  // Pale at the glass's middle, yellow halfway out, and darker gold at the rim.
  QRadialGradient glass(QPointF(15.0, 10.0), 11.0);
  glass.setColorAt(0.0, ToQColor(kLitCentre));
  glass.setColorAt(0.5, ToQColor(palette::kYellow));
  glass.setColorAt(1.0, QColor(230, 190, 0));
  painter.setPen(QPen(QColor(200, 150, 0), 1.0));
  painter.setBrush(glass);
  painter.drawPath(GlassOutline());
  DrawFilament(painter, QColor(255, 140, 0));
  DrawScrewBase(painter);
}

}  // namespace

Surface DrawBulbPicture(BulbImage image) {
  Surface picture(kBulbPictureSize, kBulbPictureSize, Surface::Start::Transparent);
  QPainter painter(&picture.Image());
  painter.setRenderHint(QPainter::Antialiasing);
  switch (image) {
    case BulbImage::Up:
      DrawUnlit(painter);
      break;
    case BulbImage::Disabled:
    // Disabled and Pressed get the same picture.
    case BulbImage::Pressed:
      DrawOutline(painter);
      break;
    case BulbImage::Down:
      DrawLit(painter);
      break;
  }
  return picture;
}

std::array<Surface, 4> DrawBulbPictures() {
  // The order must match BulbImage's values 0 to 3, because BulbButton indexes its icons by those
  // values.
  return {DrawBulbPicture(BulbImage::Up), DrawBulbPicture(BulbImage::Disabled), DrawBulbPicture(BulbImage::Pressed),
          DrawBulbPicture(BulbImage::Down)};
}

}  // namespace koldrix
