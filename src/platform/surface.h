#pragma once
// An off-screen picture of 32-bit pixels (a QImage) with the drawing that the game
// needs: single pixels, filled rectangles, opaque copies of whole pictures or of
// one pixel row, and text. Everything is clipped to the picture; nothing outside it
// is touched. Windows only show surfaces; tests read their pixels.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/font_spec.h"
#include "platform/rgb.h"

namespace koldrix {

class Surface {
 public:
  // Opaque surfaces start filled with `fill`. Transparent ones start with every
  // pixel fully transparent, so whatever lies under them shows where nothing was
  // drawn; every pixel drawn is opaque.
  enum class Start { Opaque, Transparent };

  Surface() = default;
  Surface(int width, int height, Rgb fill = {});
  Surface(int width, int height, Start start, Rgb fill = {});

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool IsNull() const { return image_.isNull(); }

  // The 32-bit pixels of row y (0xAARRGGBB), Width() of them; y must lie inside.
  uint32_t* Row(int y);
  const uint32_t* Row(int y) const;

  // Reading outside the picture gives black and a transparent raw value of 0.
  Rgb Pixel(int x, int y) const;
  uint32_t RawPixel(int x, int y) const;
  bool IsTransparent(int x, int y) const { return (RawPixel(x, y) >> 24) == 0; }
  void SetPixel(int x, int y, Rgb colour);

  void Fill(Rgb colour);
  void FillRect(int x, int y, int width, int height, Rgb colour);

  // Copies every pixel of `source` with its top-left at (x, y), as it is.
  void Draw(int x, int y, const Surface& source);
  // Copies pixel row `sourceRow` of `source` to row y of this surface, from x on.
  void CopyRow(int x, int y, const Surface& source, int sourceRow);

  // Writes `text` (UTF-8) with the top-left of its character cell at (x, y). With a
  // background colour the cell behind the text (advance width x ascent plus
  // descent) is filled first; without one only the glyphs' pixels change.
  void TextOut(int x, int y, std::string_view text, const FontSpec& font, Rgb colour,
               std::optional<Rgb> background = std::nullopt);
  void TextOut(int x, int y, const QString& text, const FontSpec& font, Rgb colour,
               std::optional<Rgb> background = std::nullopt);
  void TextOut(int x, int y, const char* text, const FontSpec& font, Rgb colour,
               std::optional<Rgb> background = std::nullopt) {
    TextOut(x, y, std::string_view(text), font, colour, background);
  }
  // The size of that character cell.
  static QSize TextExtent(const QString& text, const FontSpec& font);
  static QSize TextExtent(std::string_view text, const FontSpec& font);
  static QSize TextExtent(const char* text, const FontSpec& font) { return TextExtent(std::string_view(text), font); }

  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

  QImage image_;
};

constexpr uint32_t OpaquePixel(Rgb colour) {
  return 0xFF000000u | (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | uint32_t{colour.b};
}

constexpr Rgb PixelColour(uint32_t pixel) {
  return Rgb{static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel)};
}

}  // namespace koldrix
