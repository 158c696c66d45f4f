#include "briefing/utc_time.h"

#include <cstdio>

namespace qelvor::briefing {
namespace {

Minutes FloorDiv(Minutes a, Minutes b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The era-based day count: exact for every Gregorian date, no table.
std::int64_t DaysFromCivil(const CivilDate& date) {
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (date.month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = FloorDiv(days, 146097);
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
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
