#include "briefing/utc_time.h"

#include <cstdio>

#include "platform/calendar.h"

namespace qelvor::briefing {
namespace {

Minutes FloorDiv(Minutes a, Minutes b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int DaysInMonth(int year, int month) { return qelvor::DaysInMonth(year, month); }

std::int64_t DaysFromCivil(const CivilDate& date) {
  return qelvor::DaysFromCivil({date.year, date.month, date.day});
}

CivilDate CivilFromDays(std::int64_t days) {
  const CalendarDate date = qelvor::CivilFromDays(days);
  return {date.year, date.month, date.day};
}

Minutes At(const CivilDate& date, int hour, int minute) {
  return DaysFromCivil(date) * 1440 + hour * 60 + minute;
}

CivilDate DateOf(Minutes instant) { return CivilFromDays(FloorDiv(instant, 1440)); }

int DayOfYear(const CivilDate& date) {
  return static_cast<int>(DaysFromCivil(date) - DaysFromCivil({date.year, 1, 1})) + 1;
}

Minutes DayTimeBefore(int day, int hour, int minute, Minutes near) {
  const Minutes latest = near + 1440;
  const CivilDate here = DateOf(latest);
  for (int step = 0; step <= 2; ++step) {
    int month = here.month - step, year = here.year;
    if (month < 1) month += 12, --year;
    if (day < 1 || day > DaysInMonth(year, month)) continue;
    const Minutes candidate = At({year, month, day}, hour, minute);
    if (candidate <= latest) return candidate;
  }
  return near;
}

Minutes NextDayTime(int day, int hour, int minute, Minutes after) {
  const CivilDate here = DateOf(after);
  for (int step = 0; step <= 2; ++step) {
    int month = here.month + step, year = here.year;
    if (month > 12) month -= 12, ++year;
    if (day < 1 || day > DaysInMonth(year, month)) continue;
    const Minutes candidate = At({year, month, day}, hour, minute);
    if (candidate >= after) return candidate;
  }
  return after;
}

Minutes NextClockTime(int hour, int minute, Minutes now) {
  const Minutes today = At(DateOf(now), hour, minute);
  return today < now ? today + 1440 : today;
}

std::string ClockText(Minutes instant) {
  const Minutes m = instant - FloorDiv(instant, 1440) * 1440;
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02dZ", static_cast<int>(m / 60), static_cast<int>(m % 60));
  return text;
}

std::string DayClockText(Minutes instant) {
  static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const CivilDate date = DateOf(instant);
  return std::to_string(date.day) + " " + kMonths[date.month - 1] + " " + ClockText(instant);
}

}  // namespace qelvor::briefing
