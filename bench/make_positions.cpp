// Makes the fixed set of bench positions: quiet middle-game positions (neither side
// can complete four at once) with 8 to 50 discs, from a seeded generator, so the set
// is the same on every machine. Run once; its output is bench/positions.txt.
//
//   make-bench-positions [count] > bench/positions.txt
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/engine.h"
#include "position.h"

namespace {

bool Quiet(const koldrix::Position& position) {
  koldrix::FixedTickClock clock;
  koldrix::Engine engine(position, clock);
  engine.BuildEngineTables();
  engine.CopyBoardToEngine();
  for (uint8_t c = 1; c <= 9; ++c) {
    const int h = engine.EngineHeights[c];
    if (h >= 7) continue;
    for (uint8_t code = 1; code <= 2; ++code) {
      if (engine.FourInRowAt(code, c, static_cast<uint8_t>(h + 1)) != 0) return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 64;
  std::mt19937 rng(20261216);
  int made = 0;
  while (made < count) {
    // Spread the disc counts evenly over 8..50 (always odd: the player moved last
    // and the player began, or even: the computer began).
    const int discs = 8 + made * 43 / count + static_cast<int>(rng() % 2);
    std::string moves;
    int heights[10] = {};
    koldrix::Position position;
    bool ok = true;
    for (int i = 0; i < discs && ok; ++i) {
      int c = 0;
      do {
        c = static_cast<int>(rng() % 9) + 1;
      } while (heights[c] >= 7);
      ++heights[c];
      moves += static_cast<char>('0' + c);
    }
    ok = position.Load(moves).empty() && Quiet(position);
    if (!ok) continue;
    std::printf("%s\n", moves.c_str());
    ++made;
  }
  return 0;
}
