#pragma once
// A position for the command-line analyser: the moves played so far, the computer
// to move next. It stands in for the game record that the engine reads.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine_ports.h"

namespace koldrix {

class Position final : public GameRecordView {
 public:
  // MOVES: the columns 1..9 of the moves so far, oldest first, or "-" for none. The
  // last move is the player's and the owners alternate backwards from it. Returns an
  // error text, empty when the moves are a legal, unfinished position.
  std::string Load(std::string_view moves);

  uint8_t Level_ = 2;
  uint8_t Strategy_ = 0;
  bool Analysis = false;

  uint8_t ColumnHeight(int column) const override { return heights_[column]; }
  uint8_t CellAt(int column, int row) const override { return board_[column][row]; }
  uint8_t MoveCount() const override { return move_count_; }
  uint8_t Level() const override { return Level_; }
  uint8_t Strategy() const override { return Strategy_; }
  int FirstMover() const override { return first_mover_; }
  bool AnalysisDown() const override { return Analysis; }

 private:
  std::array<std::array<uint8_t, 8>, 10> board_{};  // [column][row], CellState 0, 2 or 3
  std::array<uint8_t, 11> heights_{};
  uint8_t move_count_ = 1;
  int first_mover_ = 1;
};

}  // namespace koldrix
