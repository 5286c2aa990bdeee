#pragma once
// The six 40 x 40 cell pictures, one for each CellPicture: the empty hole, the
// column marker, the computer's and the player's disc, and the same discs in a
// winning line. Each picture covers its whole cell; its corners outside the circle
// are the board face.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/game_codes.h"
#include "mainwindow/board_geometry.h"
#include "platform/rgb.h"
#include "platform/surface.h"

namespace koldrix {

constexpr int kCellPictureCount = 6;
constexpr Rgb kBoardFace = RGB(235, 233, 211);

// The shaded colour of pixel (x, y) of the picture, without its letter.
Rgb CellPixelColour(CellPicture picture, int x, int y);

class CellPictures {
 public:
  // A value outside the six gives the empty hole.
  const Surface& operator[](CellPicture picture) const;

 private:
  friend CellPictures MakeCellPictures();
  std::array<Surface, kCellPictureCount> pictures_;
};

// Builds all six, pixel by pixel, then writes the discs' letters: "O" for the
// computer, "X" for the player, yellow with a black shadow 2 pixels to the right
// and 1 down.
CellPictures MakeCellPictures();

}  // namespace koldrix
