#pragma once
// The winners that the save helper program places, known to the tests that start it.
#include <cstdint>
#include <string>

namespace koldrix::testing {

inline constexpr int32_t kProcessDay = 45500;

struct ProcessWinner {
  int page;
  std::string name;
  int level;
  int moves;
};

// The i-th winner of a game that saves one winner after the other until it is killed.
inline ProcessWinner LoopWinner(int i) { return {i % 3, "W" + std::to_string(i), 1 + (i * 5) % 8, 7 + (i * 11) % 50}; }

}  // namespace koldrix::testing
