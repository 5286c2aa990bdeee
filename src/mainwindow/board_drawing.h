#pragma once
// The board in the paint box `spel` (440 x 360): the bevelled yellow frame, the 63
// cells and the column numbers under them; single cells drawn at once or revealed
// row by row. The surface starts transparent: its outermost pixel ring is never
// drawn and shows the window background under it.
#include "mainwindow/board_cells.h"
#include "mainwindow/board_geometry.h"
#include "mainwindow/cell_pictures.h"
#include "platform/surface_line_canvas.h"
#include "platform/tick_clock.h"

namespace koldrix {

constexpr int kBoardWidth = 440;
constexpr int kBoardHeight = 360;
constexpr int kRevealRowWait = 13;  // ms before each pixel row of a reveal

Surface MakeBoardSurface();

class BoardDrawing {
 public:
  // `spel` draws on the board surface and presents it (a synchronous repaint).
  BoardDrawing(SurfaceLineCanvas& spel, const CellPictures& pictures, TickClock& clock)
      : spel_(spel), pictures_(pictures), clock_(clock) {}

  // Frame, then every cell from `board`, then the numbers 1..9.
  void DrawBoard(const BoardCells& board);
  // The picture at the cell's place (board_geometry.h).
  void DrawCell(int column, int row, CellPicture picture);
  // The same picture, one pixel row at a time from the top: waits 13 ms before
  // each row and shows each row at once. Holds the thread for at least 520 ms.
  void RevealCell(int column, int row, CellPicture picture);

 private:
  void DrawFrame();
  void DrawColumnNumbers();

  SurfaceLineCanvas& spel_;
  const CellPictures& pictures_;
  TickClock& clock_;
};

}  // namespace koldrix
