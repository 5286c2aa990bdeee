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

// A winning line's discs: bright along the two axes through the middle.
int CrossLight(int dx, int dy) { return 22000 / (100 + std::abs(dx) * std::abs(dy)); }

// The state whose number the picture has; the marker's number is no state's.
CellState StateOf(CellPicture picture) { return static_cast<CellState>(picture); }

const char* LetterOf(CellPicture picture) {
  switch (StateOf(picture)) {
    case CellState::Computer:
    case CellState::ComputerInLine:
      return "O";
    case CellState::Player:
    case CellState::PlayerInLine:
      return "X";
    default:
      return nullptr;  // the hole and the marker carry no letter
  }
}

}  // namespace

Rgb CellPixelColour(CellPicture picture, int x, int y) {
  const int dx = 20 - x;
  const int dy = 20 - y;
  const int d = dx * dx + dy * dy;
  if (d >= 400) return kBoardFace;
  // Discs are lit from the upper left: shade by the distance from (10, 10).
  const int fromHighlight = Distance(10 - x, 10 - y);
  if (picture == CellPicture::Marker) {
    const int f = Distance(dx, dy);
    return RGB(190 - 6 * f, 250 - 6 * f, 230);
  }
  switch (StateOf(picture)) {
    case CellState::Computer:
      return RGB(255 - fromHighlight, 170 - 5 * fromHighlight, 170 - 5 * fromHighlight);
    case CellState::Player:
      return RGB(180 - 5 * fromHighlight, 220 - 5 * fromHighlight, 255);
    case CellState::ComputerInLine: {
      const int v = CrossLight(dx, dy);
      return RGB(255, v, v);
    }
    case CellState::PlayerInLine: {
      const int v = CrossLight(dx, dy);
      return RGB(v, v, 255);
    }
    default: {
      const int g = static_cast<int>(3.0 * std::sqrt(static_cast<double>(d))) + 150;
      return RGB(g, g, g);
    }
  }
}

const Surface& CellPictures::operator[](CellPicture picture) const {
  const auto index = static_cast<std::size_t>(picture);
  return pictures_[index < pictures_.size() ? index : 0];
}

CellPictures MakeCellPictures() {
  CellPictures result;
  for (std::size_t index = 0; index < result.pictures_.size(); ++index) {
    const auto code = static_cast<CellPicture>(index);
    Surface picture(kCellSize, kCellSize);
    for (int y = 0; y < kCellSize; ++y) {
      for (int x = 0; x < kCellSize; ++x) picture.SetPixel(x, y, CellPixelColour(code, x, y));
    }
    if (const char* letter = LetterOf(code)) {
      picture.TextOut(16, 12, letter, kLetterFont, kShadowColour);
      picture.TextOut(14, 11, letter, kLetterFont, kLetterColour);
    }
    result.pictures_[index] = picture;
  }
  return result;
}

}  // namespace koldrix
