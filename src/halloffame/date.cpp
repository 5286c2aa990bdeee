/*
 * Converts between the file's day numbers and civil dates with std::chrono; a day number counts
 * days from kDayZero, 30 December 1899. kFirstDay and kLastDay bound the dates that
 * IsPlausibleHofDate accepts. HofCivilDateOf checks that test before it converts, so no
 * out-of-range double reaches the cast to days. LocalHofCalendar::Today maps local time through
 * HofDayNumber.
 */
#include "halloffame/date.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace koldrix {

namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr sys_days kDayZero = year{1899} / 12 / 30;
constexpr int32_t kFirstDay = static_cast<int32_t>((sys_days{year{1} / 1 / 1} - kDayZero).count());
constexpr int32_t kLastDay = static_cast<int32_t>((sys_days{year{9999} / 12 / 31} - kDayZero).count());

}  // namespace

int32_t HofDayNumber(HofCivilDate date) {
  const year_month_day ymd{year{date.Year}, month{static_cast<unsigned>(date.Month)},
                           day{static_cast<unsigned>(date.Day)}};
  // Example: 1 January 1900 gives 2.
  return static_cast<int32_t>((sys_days{ymd} - kDayZero).count());
}

bool IsPlausibleHofDate(double date) {
  if (!std::isfinite(date)) return false;
  const double whole = std::trunc(date);
  return whole >= kFirstDay && whole <= kLastDay;
}

std::optional<HofCivilDate> HofCivilDateOf(double date) {
  if (!IsPlausibleHofDate(date)) return std::nullopt;
  // The time of day is dropped toward zero: -1.5 becomes -1, which is 29 December 1899.
  const year_month_day ymd{kDayZero + days{static_cast<int32_t>(std::trunc(date))}};
  return HofCivilDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                      static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int32_t LocalHofCalendar::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // If the local time cannot be read, the result is 0, which is day zero itself.
  if (localtime_r(&now, &local) == nullptr) return 0;
  return HofDayNumber({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

}  // namespace koldrix
