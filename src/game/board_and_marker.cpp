// The board record's drawing hooks, the hall-of-fame mark and the column marker that
// follows the mouse while the player is to move.
#include "game/game.h"

namespace koldrix {

namespace {
constexpr int kCellSize = 40;
constexpr int kMiddleFrom = 12, kMiddleTo = 28;  // the 17 x 17 square around a cell's middle
constexpr uint8_t kOnBoard = 1, kNearMiddle = 2, kNextFree = 4;
constexpr uint8_t kMarkerPicture = 1;
}  // namespace

void Game::SetFameMark(uint8_t mark) {
  FameMark = mark;
  window_.DrawFameButton(mark);
}

void Game::ClearBoard() {
  for (auto& column : Board) column.fill(0);
  for (int column = 1; column <= kColumns; ++column) ColumnHeights[column] = 0;
  window_.DrawBoard();
}

// The record never holds the marker, so a repaint of the board would lose it while
// it still marks where a click drops the disc.
void Game::spelPaint() {
  window_.DrawBoard();
  if (AwaitingPlayerMove && MarkedColumn != -1) window_.DrawCell(MarkedColumn, MarkedRow, kMarkerPicture);
}

uint8_t Game::CellAtPoint(int& x, int& y) const {
  const int column = x / kCellSize;
  const int row = kRows + 1 - y / kCellSize;
  uint8_t bits = 0;
  const bool boardColumn = column >= 1 && column <= kColumns;
  if (boardColumn && row >= 1 && row <= kRows) bits |= kOnBoard;
  const int inX = x % kCellSize, inY = y % kCellSize;
  if (inX >= kMiddleFrom && inX <= kMiddleTo && inY >= kMiddleFrom && inY <= kMiddleTo) bits |= kNearMiddle;
  if (boardColumn && ColumnHeights[column] == row - 1) bits |= kNextFree;
  x = column;
  y = row;
  return bits;
}

void Game::spelMouseMove(int x, int y) {
  if (!AwaitingPlayerMove) return;
  int column = x, row = y;
  const uint8_t bits = CellAtPoint(column, row);
  if (bits == (kOnBoard | kNearMiddle | kNextFree)) {
    if (MarkedColumn != -1 && MarkedColumn != column) window_.DrawCell(MarkedColumn, MarkedRow, 0);
    window_.DrawCell(column, row, kMarkerPicture);
    MarkedColumn = column;
    MarkedRow = row;
  } else if (MarkedColumn != -1 && MarkedColumn != column) {
    RemoveMarker();
  }
}

}  // namespace koldrix
