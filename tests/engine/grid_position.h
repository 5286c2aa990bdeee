#pragma once
// A game record drawn as a picture, for engine tests: seven strings, the top row
// first, one character per column: '.' empty, 'O' computer, 'X' player, and 'o', 'x'
// for discs marked as part of a winning line.
#include <array>
#include <cstdint>
#include <string>

#include "engine/engine_ports.h"

namespace koldrix::test {

class GridPosition final : public GameRecordView {
 public:
  explicit GridPosition(const std::array<std::string, 7>& rows_top_first) {
    for (int r = 7; r >= 1; --r) {
      const std::string& line = rows_top_first[7 - r];
      for (int c = 1; c <= 9; ++c) {
        const char ch = c - 1 < static_cast<int>(line.size()) ? line[c - 1] : '.';
        const uint8_t state = ch == 'O' ? 2 : ch == 'X' ? 3 : ch == 'o' ? 4 : ch == 'x' ? 5 : 0;
        cells[c][r] = state;
        if (state != 0) ++heights[c];
      }
    }
  }

  uint8_t ColumnHeight(int column) const override { return heights[column]; }
  uint8_t CellAt(int column, int row) const override { return cells[column][row]; }
  uint8_t MoveCount() const override { return move_count; }
  uint8_t Level() const override { return level; }
  uint8_t Strategy() const override { return strategy; }
  int FirstMover() const override { return first_mover; }
  bool AnalysisDown() const override { return analysis; }

  std::array<std::array<uint8_t, 8>, 10> cells{};
  std::array<uint8_t, 11> heights{};
  uint8_t move_count = 10;
  uint8_t level = 2;
  uint8_t strategy = 0;
  int first_mover = 0;
  bool analysis = false;
};

inline std::array<std::string, 7> EmptyRows() {
  return {".........", ".........", ".........", ".........", ".........", ".........", "........."};
}

}  // namespace koldrix::test
