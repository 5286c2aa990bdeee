// The scale a user gives with QT_SCALE_FACTOR becomes a whole factor.
#include <gtest/gtest.h>

#include "platform/qt_environment.h"

namespace koldrix {
namespace {

TEST(WholeScaleFactor, RoundsHalfUpWithinOneToTheLargest) {
  struct Case {
    const char* text;
    int factor;
  };
  for (const Case tc : {Case{"1", 1}, {"1.25", 1}, {"1.49", 1}, {"1.5", 2}, {"2", 2}, {" 2 ", 2}, {"2.5", 3},
                        {"3", 3}, {"0.5", 1}, {"0", 1}, {"-2", 1}, {"8", kLargestFactor}, {"1e300", kLargestFactor},
                        {"", 1}, {"x2", 1}, {"nan", 1}, {"inf", kLargestFactor}}) {
    EXPECT_EQ(WholeScaleFactor(tc.text), tc.factor) << '"' << tc.text << '"';
  }
}

}  // namespace
}  // namespace koldrix
