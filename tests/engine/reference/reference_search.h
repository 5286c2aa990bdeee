// Recursive alpha-beta over the 0..20 value scale, with the per-ply state
// (bounds, threat masks, transposition stamps) kept in arrays so that every
// node leaves the same traces behind as a flat loop over plies would.
#pragma once

#include <array>
#include <cstdint>

#include "reference_board.h"
#include "reference_heuristic.h"
#include "reference_tables.h"

namespace koldrix::reference {

struct SearchSettings {
  int level = 1;       // 1..8
  int strategy = 0;    // 0..7
  bool analysis = false;
  uint32_t ticks = 0;  // read by the heuristic's tie-break
  int moveCount = 1;   // number of the move being chosen
};

struct SearchReport {
  int column = 0;
  HeuristicChoice heuristic;
  // replyValues[r][c]: computer's move r, player's reply c (1..9 each).
  std::array<std::array<uint8_t, 10>, 10> replyValues{};
  long long nodes = 0;
  int depth = 0;
  int deepestPly = 0;      // deepest node entered
  int progressSteps = 0;   // steps counted before the final fill
  int progressAtEnd = 0;   // position after the final fill
};

SearchReport SearchMove(Board& board, const Tables& tables, const SearchSettings& settings);

}  // namespace koldrix::reference
