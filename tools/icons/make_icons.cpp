// Draws the desktop icons from the window icon's design (a 6 x 6 grid of red and
// blue discs on black): PNGs at the sizes desktops ask for, and a scalable SVG.
//
//   koldrix-make-icons OUTDIR APP_ID
//
// writes OUTDIR/hicolor/<n>x<n>/apps/APP_ID.png and OUTDIR/hicolor/scalable/apps/APP_ID.svg.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>
#include <fstream>

#include "mainwindow/icon_pattern.h"

namespace {

struct DiscColours {
  QColor light, base, dark;
};

// Red for true, blue for false; the same colours feed both outputs, so the PNGs and the SVG match.
DiscColours ColoursOf(bool red) {
  // Lit from the upper left, like the discs on the board.
  if (red) return {QColor(255, 170, 170), QColor(235, 20, 20), QColor(140, 0, 0)};
  return {QColor(180, 220, 255), QColor(30, 60, 240), QColor(0, 0, 130)};
}

// Disc geometry in units of the icon's side: the grid fills the square with a small margin.
constexpr double kMargin = 0.04;
// With the 6-wide grid, (1 - 0.08) / 6 ≈ 0.1533 of the side per cell.
constexpr double kCell = (1.0 - 2 * kMargin) / koldrix::kIconGrid;
// A diameter of 0.84 cells leaves 0.16 cells, about 0.025 of the side, between neighbouring discs.
constexpr double kRadius = kCell * 0.42;
constexpr double kCorner = 0.08;

// Centre of cell `index` as a fraction of the side: index 0 gives 0.04 + 0.0767 ≈ 0.117, index 5
// about 0.883.
double Centre(int index) { return kMargin + kCell * (index + 0.5); }

// Draws a black rounded square over the whole image, then each disc scaled from the unit geometry;
// outside the rounded corners stays transparent.
QImage DrawPng(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRoundedRect(QRectF(0, 0, size, size), kCorner * size, kCorner * size);
  for (int row = 0; row < koldrix::kIconGrid; ++row) {
    for (int column = 0; column < koldrix::kIconGrid; ++column) {
      const DiscColours colours = ColoursOf(koldrix::IconDiscIsRed(row, column));
      const QPointF centre(Centre(column) * size, Centre(row) * size);
      const double radius = kRadius * size;
      // The gradient is centred half a radius up and left and reaches 1.5 radii. The lower-right
      // rim, about 1.71 radii away, lies past the last stop and takes the dark colour.
      QRadialGradient shade(centre - QPointF(radius / 2, radius / 2), radius * 1.5);
      shade.setColorAt(0.0, colours.light);
      shade.setColorAt(0.45, colours.base);
      shade.setColorAt(1.0, colours.dark);
      painter.setBrush(shade);
      painter.drawEllipse(centre, radius, radius);
    }
  }
  return image;
}

// Builds the same picture in a 0..1 viewBox, so the unit geometry is used unscaled; it shows at
// 512 by default.
std::string Svg() {
  char buffer[512];
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 1 1\">\n"
      "  <defs>\n";
  for (const bool red : {true, false}) {
    const DiscColours c = ColoursOf(red);
    // In bounding-box units, cx 0.25 and r 0.75 of a disc's two-radius box place the light point
    // half a radius up and left and the reach at 1.5 radii, as in the PNG.
    std::snprintf(buffer, sizeof buffer,
                  "    <radialGradient id=\"%s\" cx=\"0.25\" cy=\"0.25\" r=\"0.75\" fx=\"0.25\" fy=\"0.25\">\n"
                  "      <stop offset=\"0\" stop-color=\"%s\"/>\n"
                  "      <stop offset=\"0.45\" stop-color=\"%s\"/>\n"
                  "      <stop offset=\"1\" stop-color=\"%s\"/>\n"
                  "    </radialGradient>\n",
                  red ? "red" : "blue", c.light.name().toLatin1().constData(), c.base.name().toLatin1().constData(),
                  c.dark.name().toLatin1().constData());
    svg += buffer;
  }
  std::snprintf(buffer, sizeof buffer, "  </defs>\n  <rect width=\"1\" height=\"1\" rx=\"%.4f\" fill=\"#000000\"/>\n", kCorner);
  svg += buffer;
  for (int row = 0; row < koldrix::kIconGrid; ++row) {
    for (int column = 0; column < koldrix::kIconGrid; ++column) {
      std::snprintf(buffer, sizeof buffer, "  <circle cx=\"%.4f\" cy=\"%.4f\" r=\"%.4f\" fill=\"url(#%s)\"/>\n", Centre(column),
                    Centre(row), kRadius, koldrix::IconDiscIsRed(row, column) ? "red" : "blue");
      svg += buffer;
    }
  }
  return svg + "</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: koldrix-make-icons OUTDIR APP_ID\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]) + "/hicolor/";
  const QString id = QString::fromLocal8Bit(argv[2]);
  // One PNG per size in the hicolor layout; a failure at any size returns 1 before the SVG is
  // written.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString dir = out + QString("%1x%1/apps").arg(size);
    if (!QDir().mkpath(dir) || !DrawPng(size).save(dir + "/" + id + ".png")) {
      std::fprintf(stderr, "koldrix-make-icons: cannot write %s\n", qPrintable(dir));
      return 1;
    }
  }
  const QString scalable = out + "scalable/apps";
  QDir().mkpath(scalable);
  std::ofstream svg((scalable + "/" + id + ".svg").toStdString());
  svg << Svg();
  // Status 1 when the SVG file could not be opened or written.
  return svg ? 0 : 1;
}
