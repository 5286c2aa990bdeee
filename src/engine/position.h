#pragma once
// A position of the game as the engine sees it: the discs by owner, the column
// heights, the number of moves played and the side to move. A plain value with no
// tables behind it, so anything that needs a board (the analyser, the bench, the
// tests, the game's record adapter) can build and check one cheaply.
//
// The discs sit in a bordered grid: 11 columns (0..10) of 9 rows (0..8), cell
// (c, r) at element c*9 + r. Columns 0 and 10 and rows 0 and 8 always read empty,
// so a scan along a line stops by itself at the edge:
//
//     row 8  . . . . . . . . . . .     element = column * 9 + row
//     row 7  . x x x x x x x x x .     one step right  = +9
//      ...   . x x x x x x x x x .     one step up     = +1
//     row 1  . x x x x x x x x x .     up right = +10, up left = -8
//     row 0  . . . . . . . . . . .
//          col 0 1 2 3 4 5 6 7 8 9 10
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace koldrix {

// What a cell holds.
enum class EngineCode : uint8_t { Empty = 0, Computer = 1, Player = 2 };

// The line that a disc completes, as FourInRowAt reports it.
enum class LineDirection : uint8_t { None = 0, Horizontal = 1, Rising = 2, Vertical = 3, Falling = 4 };

constexpr EngineCode Opponent(EngineCode side) {
  return side == EngineCode::Computer ? EngineCode::Player : EngineCode::Computer;
}

class Position {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kRows = 7;
  static constexpr int kGridCells = 99;

  // An empty board with the computer to move.
  Position() = default;

  // MOVES: the columns 1..9 of the moves so far as digits, oldest first, or "-" for
  // none. The last move is the player's, so the computer is to move; the owners
  // alternate backwards from it. Fills `position` and returns an empty text when the
  // moves make a legal position with a move left to make; otherwise returns what is
  // wrong, in one line, naming the first wrong move by its place in the list.
  static std::string FromMoves(std::string_view moves, Position& position);

  EngineCode At(int column, int row) const { return cells_[column * 9 + row]; }  // column 0..10, row 0..8
  uint8_t Height(int column) const { return heights_[column]; }                // column 0..10
  bool IsFull(int column) const { return heights_[column] >= kRows; }
  uint8_t MoveCount() const { return moves_; }  // the discs dropped so far
  EngineCode SideToMove() const { return side_; }

  // Drops a disc of the side to move into an open column; then the other side is to move.
  void Play(int column);
  // A trial disc of either side on top of an open column, and its removal; the side
  // to move stays.
  void Drop(int column, EngineCode code);
  void Lift(int column);

  // A column as a game record holds it: `height` discs, where a disc of a marked
  // winning line reads as empty, so a cell below the height may be Empty.
  void SetColumn(int column, uint8_t height, const std::array<EngineCode, kRows + 1>& cells);

  // Whether a disc of `code` at the cell would stand in a line of four or more of
  // its own. The cell itself is counted without being read, so this serves both a
  // disc that was just dropped and one that is only considered. Only the first line
  // found is named, in the order horizontal, rising, falling, vertical; the vertical
  // test looks downwards only.
  LineDirection FourInRowAt(EngineCode code, int column, int row) const;

  // The side that has four or more in a row anywhere (the computer's checked first),
  // or Empty.
  EngineCode FourInRow() const;

  friend bool operator==(const Position&, const Position&) = default;

 private:
  std::array<EngineCode, kGridCells> cells_{};
  std::array<uint8_t, kColumns + 2> heights_{};
  uint8_t moves_ = 0;
  EngineCode side_ = EngineCode::Computer;
};

}  // namespace koldrix
