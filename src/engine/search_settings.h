#pragma once
// What the computer's turn tells the search besides the position: plain values, given
// once where the turn asks for a move.
#include <cstdint>

namespace koldrix {

// How many moves the search looks ahead at a level 1..8: 3 to 17.
constexpr uint8_t SearchDepthFor(int level) { return static_cast<uint8_t>(level * 2 + 1); }

struct SearchSettings {
  uint8_t level = 2;      // 1..8
  uint8_t strategy = 0;   // 0..7: the heuristic's weights
  bool analysis = false;  // also value the player's replies to the chosen move
};

}  // namespace koldrix
