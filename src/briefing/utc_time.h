#pragma once
// Instants in UTC as whole minutes since 1970-01-01 00:00, and the day-
// and-time groups of the weather products (DDHHMM, the month and year
// left out) placed on the calendar next to a known instant.

#include <cstdint>
#include <string>

namespace qelvor::briefing {

using Minutes = std::int64_t;  // since 1970-01-01 00:00 UTC

struct CivilDate {
  int year = 1970, month = 1, day = 1;
};

/// Days since 1970-01-01 of a proleptic Gregorian date, and back (the
/// platform's calendar).
std::int64_t DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(std::int64_t days);

Minutes At(const CivilDate& date, int hour, int minute);
CivilDate DateOf(Minutes instant);
int DayOfYear(const CivilDate& date);  // 1 on 1 January

/// The instant of a product's day of the month and time, the month left
/// out: the latest one no more than a day after `near` (a report is never
/// of a time to come; the day allows for a report issued a little after
/// the time it is read for). A day the month does not have (31 in April)
/// is taken from the months before. 24:00 is midnight at the day's end.
Minutes DayTimeBefore(int day, int hour, int minute, Minutes near);

/// The first instant at or after `after` with that day of the month and
/// time, in its month or one of the two after; `after` when there is none.
Minutes NextDayTime(int day, int hour, int minute, Minutes after);

/// The first instant at or after `now` whose clock shows hour:minute.
Minutes NextClockTime(int hour, int minute, Minutes now);

int DaysInMonth(int year, int month);

/// "0553Z" and "5 JAN 0553Z" as the page prints them.
std::string ClockText(Minutes instant);
std::string DayClockText(Minutes instant);

}  // namespace qelvor::briefing
