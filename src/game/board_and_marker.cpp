// The board record's drawing hooks, the hall-of-fame mark and the column marker that
// follows the mouse while the player is to move.
#include "game/game.h"

namespace koldrix {

void Game::SetFameMark(FameCode mark) {
  FameMark = mark;
  window_.DrawFameButton(mark);
}

void Game::ClearBoard() {
  for (auto& column : Board) column.fill(CellState::Empty);
  for (int column = 1; column <= kColumns; ++column) ColumnHeights[column] = 0;
  window_.DrawBoard();
}

// The record never holds the marker, so a repaint of the board would lose it while
// it still marks where a click drops the disc.
void Game::spelPaint() {
  window_.DrawBoard();
  if (AwaitingPlayerMove && MarkedColumn != -1) window_.DrawCell(MarkedColumn, MarkedRow, CellPicture::Marker);
}

// A full column's next cell would be row 8, off the board: it never takes the marker.
bool Game::IsNextFreeCell(int column, int row) const {
  return column >= 1 && column <= kColumns && row >= 1 && row <= kRows && ColumnHeights[column] == row - 1;
}

// Anywhere else in the marked column's band, frame included, the marker stays.
void Game::spelMouseMove(PointedCell pointer) {
  if (!AwaitingPlayerMove) return;
  if (pointer.nearMiddle && IsNextFreeCell(pointer.column, pointer.row)) {
    if (MarkedColumn != -1 && MarkedColumn != pointer.column) {
      window_.DrawCell(MarkedColumn, MarkedRow, PictureOf(CellState::Empty));
    }
    window_.DrawCell(pointer.column, pointer.row, CellPicture::Marker);
    MarkedColumn = pointer.column;
    MarkedRow = pointer.row;
  } else if (MarkedColumn != -1 && MarkedColumn != pointer.column) {
    RemoveMarker();
  }
}

}  // namespace koldrix
