#pragma once
// Uniform random integers for the window's background noise. Never seeded, so the
// sequence is the same at every start of the program. Plain C++.
#include <random>

namespace koldrix {

class NoiseRandom {
 public:
  // A number in 0..bound-1, every value equally likely; 0 when bound < 1.
  int Next(int bound) {
    if (bound < 1) return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
  }

 private:
  std::mt19937 engine_;  // default seed
};

}  // namespace koldrix
