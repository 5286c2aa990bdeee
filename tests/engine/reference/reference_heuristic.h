// Static column rating by the lines of four, weighted by the strategy.
#pragma once

#include <array>
#include <cstdint>

#include "reference_board.h"
#include "reference_tables.h"

namespace koldrix::reference {

struct HeuristicChoice {
  int column = 0;
  std::array<uint16_t, 10> score{};  // per column 1..9
  int ratedColumns = 0;              // columns rated (one progress step each)
};

// Leaves the board as it found it.
HeuristicChoice RateColumns(Board& board, const Tables& tables, int strategy, uint32_t ticks);

}  // namespace koldrix::reference
