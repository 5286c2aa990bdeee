#pragma once
// A board drawn as a picture, for engine tests: seven strings, the top row first, one
// character per column: '.' empty, 'O' computer, 'X' player, and 'o', 'x' for discs
// marked as part of a winning line, which the engine reads as empty cells.
#include <array>
#include <cstdint>
#include <string>

#include "engine/position.h"

namespace koldrix::test {

inline Position GridPosition(const std::array<std::string, 7>& rows_top_first) {
  Position position;
  for (int c = 1; c <= Position::kColumns; ++c) {
    std::array<EngineCode, Position::kRows + 1> cells{};
    uint8_t height = 0;
    for (int r = 1; r <= Position::kRows; ++r) {
      const std::string& line = rows_top_first[static_cast<size_t>(7 - r)];
      const char ch = c - 1 < static_cast<int>(line.size()) ? line[static_cast<size_t>(c - 1)] : '.';
      cells[static_cast<size_t>(r)] =
          ch == 'O' ? EngineCode::Computer : ch == 'X' ? EngineCode::Player : EngineCode::Empty;
      if (ch != '.') ++height;
    }
    position.SetColumn(c, height, cells);
  }
  return position;
}

inline std::array<std::string, 7> EmptyRows() {
  return {".........", ".........", ".........", ".........", ".........", ".........", "........."};
}

}  // namespace koldrix::test
