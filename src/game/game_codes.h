#pragma once
// The small codes and plain values that the game shares with its windows and the
// hall of fame: what a cell holds, the cell pictures, a state step's result, the
// hall-of-fame mark, the board's size and the cell under the pointer.
#include <cstdint>

namespace koldrix {

inline constexpr int kBoardColumns = 9;  // columns 1..9 from the left
inline constexpr int kBoardRows = 7;     // rows 1..7 from the bottom

// What a cell of the board holds. A winning line's discs are marked as such.
enum class CellState : uint8_t {
  Empty = 0,
  Computer = 2,
  Player = 3,
  ComputerInLine = 4,
  PlayerInLine = 5,
};

// The six cell pictures are numbered as the states they show, so PictureOf(state)
// names a state's picture; number 1, which no state has, is the column marker's,
// which shows where a click drops the player's disc and never stands in the board.
enum class CellPicture : uint8_t { Marker = 1 };

constexpr CellPicture PictureOf(CellState state) { return static_cast<CellPicture>(state); }

// What a step of the turn machine tells it: wait for the next event, done (the next
// state is entered afresh), or the game was won.
enum class StepCode : uint8_t { Wait = 0, Done = 1, Won = 2 };

// The hall-of-fame mark: whether the game in progress can still earn a place.
enum class FameCode : uint8_t { Barred = 0, Open = 1, Earned = 2 };

// The cell under the pointer over the board, as the window reads it off the pointer's
// position. Columns 0 and 10 and rows 0 and 8 are the frame around the cells; a
// pointer dragged outside the board gives columns and rows beyond those.
struct PointedCell {
  int column = 0;
  int row = 0;
  bool nearMiddle = false;  // within the square around the cell's middle
};

}  // namespace koldrix
