#pragma once
// The six 40 x 40 cell pictures, indexed by picture code: 0 the empty hole, 1 the
// column marker, 2 and 3 the computer's and the player's disc, 4 and 5 the same
// discs in a winning line. Each picture covers its whole cell; its corners outside
// the circle are the board face.
#include <array>
#include <cstddef>
#include <cstdint>

#include "mainwindow/board_geometry.h"
#include "platform/rgb.h"
#include "platform/surface.h"

namespace koldrix {

constexpr int kCellPictureCount = 6;
constexpr Rgb kBoardFace = RGB(235, 233, 211);

// The shaded colour of pixel (x, y) of picture `code`, without its letter.
Rgb CellPixelColour(int code, int x, int y);

class CellPictures {
 public:
  // Codes outside 0..5 give the empty hole.
  const Surface& operator[](int code) const;

 private:
  friend CellPictures MakeCellPictures();
  std::array<Surface, kCellPictureCount> pictures_;
};

// Builds all six, pixel by pixel, then writes the discs' letters: "O" for the
// computer, "X" for the player, yellow with a black shadow 2 pixels to the right
// and 1 down.
CellPictures MakeCellPictures();

}  // namespace koldrix
