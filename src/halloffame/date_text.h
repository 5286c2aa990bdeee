#pragma once
// A stored date as the user's short date format writes it; empty when the stored
// value is no plausible day.
#include <QString>

namespace koldrix {

QString ShortDateText(double date);

}  // namespace koldrix
