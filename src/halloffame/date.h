#pragma once
// Dates as the file stores them: days since 30 December 1899 in a double. A stored
// value that is not a day of the years 1..9999 (NaN, infinite, far out of range) is
// shown as no date at all instead of failing.
#include <cstdint>
#include <optional>

#include "halloffame/ports.h"

namespace koldrix {

struct HofCivilDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31
  friend constexpr bool operator==(HofCivilDate, HofCivilDate) = default;
};

int32_t HofDayNumber(HofCivilDate date);

bool IsPlausibleHofDate(double date);

// The calendar day of a stored date (its whole part), or nothing if implausible.
std::optional<HofCivilDate> HofCivilDateOf(double date);

// Today from the system's clock and local time zone.
class LocalHofCalendar final : public HofCalendar {
 public:
  int32_t Today() const override;
};

}  // namespace koldrix
