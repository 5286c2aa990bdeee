/*
 * Wraps a QImage of at least 1 x 1 pixels, opaque RGB32 or premultiplied ARGB32, and writes pixels
 * straight into its scan lines as 0xFFRRGGBB, so every pixel it sets is opaque. Rectangles and
 * copies are clipped by hand to the image bounds. Text alone goes through QPainter and
 * QFontMetrics, both using the font built by MakeFont. Positions given for text are cell tops,
 * moved down to the baseline by the font's ascent.
 */
#include "platform/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/fonts.h"

namespace koldrix {

Surface::Surface(int width, int height, Rgb fill) : Surface(width, height, Start::Opaque, fill) {}

Surface::Surface(int width, int height, Start start, Rgb fill)
    : image_(std::max(width, 1), std::max(height, 1),
             start == Start::Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied) {
  if (start == Start::Opaque) {
    Fill(fill);
  } else {
    // In the premultiplied format a zero pixel is fully transparent.
    image_.fill(0u);
  }
}

// Both formats hold one 32-bit word per pixel, so a scan line reads as an array of them.
uint32_t* Surface::Row(int y) { return reinterpret_cast<uint32_t*>(image_.scanLine(y)); }

const uint32_t* Surface::Row(int y) const { return reinterpret_cast<const uint32_t*>(image_.constScanLine(y)); }

// Outside the picture the raw value is 0, which Pixel reads as black and IsTransparent as
// transparent.
uint32_t Surface::RawPixel(int x, int y) const { return Inside(x, y) ? Row(y)[x] : 0u; }

Rgb Surface::Pixel(int x, int y) const { return PixelColour(RawPixel(x, y)); }

void Surface::SetPixel(int x, int y, Rgb colour) {
  if (Inside(x, y)) Row(y)[x] = OpaquePixel(colour);
}

void Surface::Fill(Rgb colour) { image_.fill(OpaquePixel(colour)); }

void Surface::FillRect(int x, int y, int width, int height, Rgb colour) {
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + width, Width());
  const int bottom = std::min(y + height, Height());
  const uint32_t pixel = OpaquePixel(colour);
  for (int row = top; row < bottom; ++row) {
    // The rectangle is cut to the image, so x = -5 and width 10 on an 8-wide surface fill columns
    // 0 to 4; taking the larger of left and right turns a rectangle lying wholly to the right into
    // an empty range.
    std::fill(Row(row) + left, Row(row) + std::max(left, right), pixel);
  }
}

void Surface::Draw(int x, int y, const Surface& source) {
  for (int row = 0; row < source.Height(); ++row) CopyRow(x, y + row, source, row);
}

void Surface::CopyRow(int x, int y, const Surface& source, int sourceRow) {
  if (y < 0 || y >= Height() || sourceRow < 0 || sourceRow >= source.Height()) return;
  const int first = std::max(0, -x);
  // For x = -3 with a 10-wide source on an 8-wide target, source pixels 3 to 9 land on columns 0
  // to 6.
  const int last = std::min(source.Width(), Width() - x);  // one past the last source pixel
  if (first >= last) return;
  const uint32_t* from = source.Row(sourceRow);
  // The words are copied as they are, alpha included, so transparent source pixels stay
  // transparent here.
  std::copy(from + first, from + last, Row(y) + x + first);
}

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void Surface::TextOut(int x, int y, std::string_view text, const FontSpec& font, Rgb colour,
                      std::optional<Rgb> background) {
  TextOut(x, y, FromUtf8(text), font, colour, background);
}

void Surface::TextOut(int x, int y, const QString& text, const FontSpec& font, Rgb colour,
                      std::optional<Rgb> background) {
  const QFont qfont = MakeFont(font);
  const QFontMetrics metrics(qfont);
  if (background) {
    // The cell is filled before drawing so the glyphs land on top of it.
    FillRect(x, y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent(), *background);
  }
  QPainter painter(&image_);
  painter.setFont(qfont);
  painter.setPen(QColor(colour.r, colour.g, colour.b));
  // drawText takes the baseline, so adding the ascent puts the cell's top at y.
  painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

QSize Surface::TextExtent(const QString& text, const FontSpec& font) {
  const QFontMetrics metrics(MakeFont(font));
  return QSize(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
}

QSize Surface::TextExtent(std::string_view text, const FontSpec& font) { return TextExtent(FromUtf8(text), font); }

}  // namespace koldrix
