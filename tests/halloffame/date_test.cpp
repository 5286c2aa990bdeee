/*
 * Checks the conversion between calendar days and hall-of-fame day numbers: day 0 is the first day
 * of the count, a fraction of a day is dropped and negative numbers count back before day 0.
 * Numbers past the first or last accepted day, infinities and NaN have no calendar day.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "halloffame/date.h"

namespace koldrix {
namespace {

TEST(HofDateTest, CountsDaysFromTheLastDaysOf1899) {
  EXPECT_EQ(HofDayNumber({1899, 12, 30}), 0);
  EXPECT_EQ(HofDayNumber({1899, 12, 31}), 1);
  EXPECT_EQ(HofDayNumber({2000, 1, 1}), 36526);
  EXPECT_EQ(HofDayNumber({2024, 2, 29}), 45351);
  EXPECT_EQ(HofCivilDateOf(45351.0), (HofCivilDate{2024, 2, 29}));
  EXPECT_EQ(HofCivilDateOf(36526.75), (HofCivilDate{2000, 1, 1})) << "a time of day is dropped";
  EXPECT_EQ(HofCivilDateOf(-1.0), (HofCivilDate{1899, 12, 29}));
}

TEST(HofDateTest, ImplausibleDatesHaveNoCalendarDay) {
  const double inf = std::numeric_limits<double>::infinity();
  // 2958466 and -693594 each lie one day past an end of the accepted range checked below.
  for (double date : {std::nan(""), inf, -inf, 1e300, -1e300, 2958466.0, -693594.0}) {
    EXPECT_FALSE(IsPlausibleHofDate(date)) << date;
    EXPECT_FALSE(HofCivilDateOf(date).has_value()) << date;
  }
  EXPECT_EQ(HofCivilDateOf(2958465.0), (HofCivilDate{9999, 12, 31}));
  EXPECT_EQ(HofCivilDateOf(-693593.0), (HofCivilDate{1, 1, 1}));
}

}  // namespace
}  // namespace koldrix
