#pragma once
// The proleptic Gregorian calendar as day counts: the one place the suite
// turns a date into days and back (the data's cycles, a flight plan's
// date, the weather products' times).

#include <compare>
#include <cstdint>

namespace qelvor {

struct CalendarDate {
  int year = 0, month = 0, day = 0;
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

/// The days of a month, February's of its year.
int DaysInMonth(int year, int month);

/// True for a day the Gregorian calendar has (2024-02-29 yes, 2026-13-45 no).
bool IsCalendarDate(int year, int month, int day);

/// Days since 1970-01-01 (negative before it), exact for every date: the
/// era-based count, no table.
std::int64_t DaysFromCivil(const CalendarDate& date);
CalendarDate CivilFromDays(std::int64_t days);

}  // namespace qelvor
