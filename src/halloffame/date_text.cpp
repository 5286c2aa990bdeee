/*
 * Formats a stored day number in the system locale's short date format, by way of HofCivilDateOf
 * and QDate.
 */
#include "halloffame/date_text.h"

#include <QDate>
#include <QLocale>

#include "halloffame/date.h"

namespace koldrix {

QString ShortDateText(double date) {
  const std::optional<HofCivilDate> day = HofCivilDateOf(date);
  if (!day) return {};
  return QLocale::system().toString(QDate(day->Year, day->Month, day->Day), QLocale::ShortFormat);
}

}  // namespace koldrix
