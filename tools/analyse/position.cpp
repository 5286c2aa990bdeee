/*
 * Builds the board from column digits, with owners alternating back from the player's last move,
 * then checks every disc with an engine that reads this very position so that a finished game is
 * rejected.
 */
#include "position.h"

#include "engine/engine.h"

namespace koldrix {

std::string Position::Load(std::string_view moves) {
  board_ = {};
  heights_ = {};
  if (moves == "-") moves = {};
  else if (moves.empty()) return "no moves given (use - for an empty board)";
  const size_t count = moves.size();
  // Nine columns of seven rows hold 63 discs, so at 63 moves nothing is left for the computer.
  if (count >= 63) return "the board is full: the computer has no move to make";

  for (size_t i = 0; i < count; ++i) {
    const char ch = moves[i];
    if (ch < '1' || ch > '9') return std::string("not a column 1..9: '") + ch + "'";
    const int column = ch - '0';
    if (heights_[column] >= 7) return "move " + std::to_string(i + 1) + " goes into full column " + std::string(1, ch);
    // The last move is the player's (3); the owners alternate backwards from it.
    const bool players = (count - 1 - i) % 2 == 0;
    board_[column][++heights_[column]] = players ? 3 : 2;
  }
  // The number of the next move: "45" gives 3.
  move_count_ = static_cast<uint8_t>(count + 1);
  // Even counts give 1, the first disc being the computer's: for "45", column 4 holds state 2.
  first_mover_ = count % 2 == 0 ? 1 : 0;

  // No side may already have four in a row.
  FixedTickClock clock;
  Engine engine(*this, clock);
  engine.BuildEngineTables();
  engine.CopyBoardToEngine();
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= heights_[c]; ++r) {
      // State 2 is the computer's and becomes code 1; state 3 is the player's and becomes code 2.
      const uint8_t code = board_[c][r] == 2 ? 1 : 2;
      if (engine.FourInRowAt(code, static_cast<uint8_t>(c), static_cast<uint8_t>(r)) != 0) {
        return std::string("the ") + (code == 1 ? "computer" : "player") + " already has four in a row";
      }
    }
  }
  return {};
}

}  // namespace koldrix
