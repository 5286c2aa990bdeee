#pragma once
// Random positions for the engine's tests: random play that never completes four.
#include <cstdlib>
#include <random>
#include <string>

#include "engine/position.h"

namespace koldrix::test {

// How many random cases a run takes: the environment variable `name` when set (the
// stress scripts ask for more), else `fallback`.
inline int EnvOr(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Up to `length` random moves, each kept only when the position stays legal (no four,
// no full column); "-" when none was kept.
inline std::string RandomMoves(std::mt19937& rng, int length) {
  std::string moves;
  Position position;
  for (int i = 0; i < length; ++i) {
    moves += static_cast<char>('1' + rng() % 9);
    if (!Position::FromMoves(moves, position).empty()) moves.pop_back();
  }
  return moves.empty() ? "-" : moves;
}

// Random play of about `discs` moves after which neither side can complete four at
// once: a middle game where the search does not end on its first move.
inline std::string QuietMoves(std::mt19937& rng, int discs) {
  for (;;) {
    const std::string moves = RandomMoves(rng, discs);
    Position position;
    Position::FromMoves(moves, position);
    bool quiet = true;
    for (int c = 1; c <= Position::kColumns; ++c) {
      for (EngineCode side : {EngineCode::Computer, EngineCode::Player}) {
        quiet = quiet && (position.IsFull(c) || position.FourInRowAt(side, c, position.Height(c) + 1) == LineDirection::None);
      }
    }
    if (quiet) return moves;
  }
}

}  // namespace koldrix::test
