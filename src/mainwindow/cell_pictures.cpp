#include "mainwindow/cell_pictures.h"
#include "widgets/palette.h"

#include <cmath>
#include <cstdlib>

namespace koldrix {

namespace {

constexpr Rgb kLetterColour = palette::kYellow;
constexpr Rgb kShadowColour = palette::kBlack;
// The toolkit's default face, bold, a character cell 20 pixels high.
constexpr FontSpec kLetterFont{"MS Sans Serif", 20, true, FontHeight::Cell};

int Distance(int dx, int dy) { return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy))); }

// Codes 4 and 5: bright along the two axes through the middle.
int CrossLight(int dx, int dy) { return 22000 / (100 + std::abs(dx) * std::abs(dy)); }

const char* LetterOf(int code) {
  switch (code) {
    case 2:
    case 4:
      return "O";
    case 3:
    case 5:
      return "X";
    default:
      return nullptr;  // the hole and the marker carry no letter
  }
}

}  // namespace

Rgb CellPixelColour(int code, int x, int y) {
  const int dx = 20 - x;
  const int dy = 20 - y;
  const int d = dx * dx + dy * dy;
  if (d >= 400) return kBoardFace;
  // Discs are lit from the upper left: shade by the distance from (10, 10).
  const int fromHighlight = Distance(10 - x, 10 - y);
  switch (code) {
    case 1: {
      const int f = Distance(dx, dy);
      return RGB(190 - 6 * f, 250 - 6 * f, 230);
    }
    case 2:
      return RGB(255 - fromHighlight, 170 - 5 * fromHighlight, 170 - 5 * fromHighlight);
    case 3:
      return RGB(180 - 5 * fromHighlight, 220 - 5 * fromHighlight, 255);
    case 4: {
      const int v = CrossLight(dx, dy);
      return RGB(255, v, v);
    }
    case 5: {
      const int v = CrossLight(dx, dy);
      return RGB(v, v, 255);
    }
    default: {
      const int g = static_cast<int>(3.0 * std::sqrt(static_cast<double>(d))) + 150;
      return RGB(g, g, g);
    }
  }
}

const Surface& CellPictures::operator[](int code) const {
  return pictures_[static_cast<std::size_t>(code >= 0 && code < kCellPictureCount ? code : 0)];
}

CellPictures MakeCellPictures() {
  CellPictures result;
  for (int code = 0; code < kCellPictureCount; ++code) {
    Surface picture(kCellSize, kCellSize);
    for (int y = 0; y < kCellSize; ++y) {
      for (int x = 0; x < kCellSize; ++x) picture.SetPixel(x, y, CellPixelColour(code, x, y));
    }
    if (const char* letter = LetterOf(code)) {
      picture.TextOut(16, 12, letter, kLetterFont, kShadowColour);
      picture.TextOut(14, 11, letter, kLetterFont, kLetterColour);
    }
    result.pictures_[static_cast<std::size_t>(code)] = picture;
  }
  return result;
}

}  // namespace koldrix
