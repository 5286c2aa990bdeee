// Makes the fixed set of bench positions: quiet middle-game positions (neither side
// can complete four at once) with 8 to 50 discs, from a seeded generator, so the set
// is the same on every machine. Run once; its output is bench/positions.txt.
//
//   make-bench-positions [count] > bench/positions.txt
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/position.h"

namespace {

using koldrix::EngineCode;

// Neither side can complete four with its next disc.
bool Quiet(const koldrix::Position& position) {
  for (int c = 1; c <= koldrix::Position::kColumns; ++c) {
    if (position.IsFull(c)) continue;
    for (EngineCode code : {EngineCode::Computer, EngineCode::Player}) {
      if (position.FourInRowAt(code, c, position.Height(c) + 1) != koldrix::LineDirection::None) return false;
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
    ok = koldrix::Position::FromMoves(moves, position).empty() && Quiet(position);
    if (!ok) continue;
    std::printf("%s\n", moves.c_str());
    ++made;
  }
  return 0;
}
