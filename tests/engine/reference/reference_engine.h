// Independent second implementation of the computer's move choice, used
// only to cross-check the game engine over many random positions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace koldrix::reference {

struct Result {
  int column = 0;                    // the column the search returns (0: the move list was not a legal position)
  std::array<int, 9> heuristic{};    // heuristic score of columns 1..9
  std::array<int, 9> replies{};      // the analysis record of this move (all 0 without analysis)
  std::array<std::string, 9> labels; // label texts written by the readout ("" where untouched)
  long long nodes = 0;               // nodes entered by the search (0 when it is skipped)
  int depth = 0;                     // search depth after the search
};

// moves: columns '1'..'9' played so far, oldest first ("" or "-" for none);
// the last move is the player's and the computer is to move.
// level 1..8, strategy 0..7, analysis: readout switched on, ticks: the
// tick count the heuristic's tie-break reads.
Result Analyse(std::string_view moves, int level, int strategy, bool analysis, uint32_t ticks);

}  // namespace koldrix::reference
