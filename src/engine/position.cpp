/*
 * Parses a move list into a Position and maintains its bordered grid: Play, Drop and Lift work on
 * the top of a column, SetColumn overwrites a column from a record, and the four-in-a-row tests
 * walk runs outward from a cell. FromMoves sets the first mover by parity, then replays each move
 * with Play, which alternates the side to move. Drop and Lift leave the side to move unchanged,
 * and a Lift undoes the latest Drop in that column.
 */
#include "engine/position.h"

#include "platform/message_text.h"

namespace koldrix {

std::string Position::FromMoves(std::string_view moves, Position& position) {
  position = Position();
  if (moves == "-") moves = {};
  else if (moves.empty()) return "no moves given (use - for an empty board)";

  // The last move is the player's, so the computer began when the count is even.
  position.side_ = moves.size() % 2 == 0 ? EngineCode::Computer : EngineCode::Player;
  // The moves are played one by one, so the first wrong one is the one named.
  for (size_t i = 0; i < moves.size(); ++i) {
    const std::string move = "move " + std::to_string(i + 1);
    const char ch = moves[i];
    if (ch < '1' || ch > '9') {
      const size_t length = Utf8CharacterLength(moves, i);
      // If no UTF-8 length can be read, one byte is quoted, so the message always names something.
      return move + " is not a column 1..9: " + QuotedForMessage(moves.substr(i, length == 0 ? 1 : length));
    }
    const int column = ch - '0';
    if (position.IsFull(column)) return move + " goes into full column " + ch;
    const EngineCode mover = position.side_;
    position.Play(column);
    // After Play, the new disc sits at the column's height.
    if (position.FourInRowAt(mover, column, position.Height(column)) == LineDirection::None) continue;
    const std::string winner = mover == EngineCode::Computer ? "the computer" : "the player";
    if (i + 1 == moves.size()) return winner + " already has four in a row";
    return "move " + std::to_string(i + 2) + " comes after the game was won: " + winner + " has four in a row with " +
           move;
  }
  if (position.MoveCount() == kColumns * kRows) return "the board is full: the computer has no move to make";
  return {};
}

void Position::Play(int column) {
  Drop(column, side_);
  side_ = Opponent(side_);
}

void Position::Drop(int column, EngineCode code) {
  // The height rises before the write, so the disc lands one above the old top: in an empty column
  // 3, height goes to 1 and element 28 is written.
  cells_[column * 9 + ++heights_[column]] = code;
  ++moves_;
}

void Position::Lift(int column) {
  // The top cell is cleared before the height drops.
  cells_[column * 9 + heights_[column]--] = EngineCode::Empty;
  --moves_;
}

void Position::SetColumn(int column, uint8_t height, const std::array<EngineCode, kRows + 1>& cells) {
  // The move count shifts by the height difference: 10 moves, old height 2, new height 4 gives 12.
  moves_ = static_cast<uint8_t>(moves_ - heights_[column] + height);
  heights_[column] = height;
  for (int r = 1; r <= kRows; ++r) cells_[column * 9 + r] = cells[r];
}

LineDirection Position::FourInRowAt(EngineCode code, int column, int row) const {
  if (code == EngineCode::Empty) return LineDirection::None;  // empty runs would never end
  const int p = row + column * 9;
  // The runs of `code` on either side; the border of empty cells ends every run.
  auto run = [&](int step) {
    int n = 0;
    // `code` is never Empty here, so the Empty border cell ends every run.
    for (int q = p + step; cells_[q] == code; q += step) ++n;
    return n;
  };
  // The cell counts as one, so runs of 2 and 1 give four.
  if (1 + run(9) + run(-9) > 3) return LineDirection::Horizontal;
  if (1 + run(10) + run(-10) > 3) return LineDirection::Rising;
  if (1 + run(-8) + run(8) > 3) return LineDirection::Falling;
  if (1 + run(-1) > 3) return LineDirection::Vertical;
  return LineDirection::None;
}

EngineCode Position::FourInRow() const {
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= heights_[c]; ++r) {
      const EngineCode code = At(c, r);
      // Each disc is tested, so a vertical four is found from its top disc even though the
      // vertical test looks downward only.
      if (code != EngineCode::Empty && FourInRowAt(code, c, r) != LineDirection::None) return code;
    }
  }
  return EngineCode::Empty;
}

}  // namespace koldrix
