/*
 * Checks NoiseRandom::Next(n): its values fall in 0..n-1 roughly evenly, two fresh instances give
 * the same sequence, and a range of zero, below zero or one gives 0.
 */
#include "platform/noise_random.h"

#include <gtest/gtest.h>

#include <array>

namespace koldrix {
namespace {

TEST(NoiseRandom, GivesEveryValueOfTheRangeAndNoOther) {
  NoiseRandom random;
  std::array<int, 20> seen{};
  for (int i = 0; i < 20000; ++i) {
    const int k = random.Next(20);
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 19);
    ++seen[static_cast<size_t>(k)];
  }
  for (int count : seen) {
    // 20000 draws over 20 values. The 800..1200 band allows for chance while still catching a
    // value that is skewed or never drawn.
    EXPECT_GT(count, 800);  // about 1000 each
    EXPECT_LT(count, 1200);
  }
}

TEST(NoiseRandom, IsNeverSeededSoEveryStartGivesTheSameSequence) {
  NoiseRandom first;
  NoiseRandom second;
  bool varies = false;
  int previous = first.Next(20);
  EXPECT_EQ(second.Next(20), previous);
  for (int i = 0; i < 100; ++i) {
    const int k = first.Next(20);
    EXPECT_EQ(second.Next(20), k);
    varies = varies || k != previous;
    previous = k;
  }
  EXPECT_TRUE(varies);
}

TEST(NoiseRandom, AnEmptyRangeGivesZero) {
  NoiseRandom random;
  EXPECT_EQ(random.Next(0), 0);
  EXPECT_EQ(random.Next(-3), 0);
  EXPECT_EQ(random.Next(1), 0);
}

}  // namespace
}  // namespace koldrix
