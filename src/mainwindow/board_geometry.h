#pragma once
// Where the board's cells lie in the paint box `spel`, in its pixels: 40 x 40 each,
// column c from x = 40c, row r (counted from the bottom) from y = 320 - 40r. Around
// them the frame takes the places of columns 0 and 10 and rows 0 and 8. The window
// turns pointer positions into cells here; the game never sees a pixel.
#include <QRect>

#include "game/game_codes.h"

namespace koldrix {

constexpr int kCellSize = 40;
// The top of row 0, the frame's band under the bottom row.
constexpr int kRowZeroTop = (kBoardRows + 1) * kCellSize;

constexpr int CellLeft(int column) { return kCellSize * column; }
constexpr int CellTop(int row) { return kRowZeroTop - kCellSize * row; }

inline QRect CellRect(int column, int row) { return QRect(CellLeft(column), CellTop(row), kCellSize, kCellSize); }

// The cell that holds the point (x, y), and whether the point lies in the 17 x 17
// square around the cell's middle.
constexpr PointedCell CellAtPoint(int x, int y) {
  constexpr int kMiddleFrom = 12, kMiddleTo = 28;
  const int inX = x % kCellSize, inY = y % kCellSize;
  return PointedCell{x / kCellSize, kBoardRows + 1 - y / kCellSize,
                     inX >= kMiddleFrom && inX <= kMiddleTo && inY >= kMiddleFrom && inY <= kMiddleTo};
}

}  // namespace koldrix
