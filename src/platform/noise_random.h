#pragma once
// Uniform random integers for the window's background noise. Never seeded, so the
// sequence is the same at every start of the program. Plain C++.
#include <cstdint>
#include <random>

namespace koldrix {

class NoiseRandom {
 public:
  // A number in 0..bound-1, every value equally likely; 0 when bound < 1. One
  // multiplication maps a 32-bit draw onto the range; the few draws that would make
  // some values likelier than others are drawn again (Lemire's method), which keeps
  // the quarter of a million draws of every window paint cheap.
  int Next(int bound) {
    if (bound < 1) return 0;
    const uint32_t range = static_cast<uint32_t>(bound);
    uint64_t product = static_cast<uint64_t>(engine_()) * range;
    if (static_cast<uint32_t>(product) < range) {
      const uint32_t threshold = (0u - range) % range;
      while (static_cast<uint32_t>(product) < threshold) product = static_cast<uint64_t>(engine_()) * range;
    }
    return static_cast<int>(product >> 32);
  }

 private:
  std::mt19937 engine_;  // default seed
};

}  // namespace koldrix
