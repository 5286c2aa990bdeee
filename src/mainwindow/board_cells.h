#pragma once
// The board as the drawing reads it: the CellState of each cell, marked winning
// discs included. The game record answers it through Game::CellAt.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/game_codes.h"

namespace koldrix {

class BoardCells {
 public:
  virtual ~BoardCells() = default;
  virtual CellState CellAt(int column, int row) const = 0;  // column 1..9, row 1..7
};

// A plain 9 x 7 board, for tools and tests.
class CellArray final : public BoardCells {
 public:
  CellState CellAt(int column, int row) const override {
    return Inside(column, row) ? cells_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)]
                               : CellState::Empty;
  }
  void Set(int column, int row, CellState state) {
    if (Inside(column, row)) cells_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)] = state;
  }

 private:
  static bool Inside(int column, int row) {
    return column >= 1 && column <= kBoardColumns && row >= 1 && row <= kBoardRows;
  }
  std::array<std::array<CellState, kBoardRows>, kBoardColumns> cells_{};
};

}  // namespace koldrix
