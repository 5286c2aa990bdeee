#pragma once
// The plain values that the game shares with its windows: the board's size and the
// cell under the pointer.
#include <cstdint>

namespace koldrix {

inline constexpr int kBoardColumns = 9;  // columns 1..9 from the left
inline constexpr int kBoardRows = 7;     // rows 1..7 from the bottom

// The cell under the pointer over the board, as the window reads it off the pointer's
// position. Columns 0 and 10 and rows 0 and 8 are the frame around the cells; a
// pointer dragged outside the board gives columns and rows beyond those.
struct PointedCell {
  int column = 0;
  int row = 0;
  bool nearMiddle = false;  // within the square around the cell's middle
};

}  // namespace koldrix
