#pragma once
// The standing of a NASR cycle on a given day. The FAA publishes its data
// every 28 days; a cycle is in force from its effective date until the next
// one takes over, so a pilot's database is out of date from the 28th day on.

#include <optional>
#include <string>
#include <string_view>

#include "platform/calendar.h"

namespace qelvor {


inline constexpr int kCycleDays = 28;

/// "2026-09-03" or "2026/09/03" as a date; nullopt for anything else, a day
/// the calendar lacks included.
std::optional<CalendarDate> ParseCycleDate(std::string_view text);

/// The date as "2026-09-03".
std::string IsoDate(const CalendarDate& date);

/// Days from `from` to `to` (negative when `to` is earlier).
long DaysBetween(const CalendarDate& from, const CalendarDate& to);

CalendarDate AddDays(const CalendarDate& date, long days);

struct CycleStanding {
  enum class Kind { Current, Preview, Expired } kind = Kind::Current;
  CalendarDate effective;
  CalendarDate expires;  // effective + 28 days: the first day it is no longer in force
  int cyclesBehind = 0;  // whole cycles published since this one (Expired only)
};

/// The standing of the cycle effective on `effective`, on `today`.
CycleStanding StandingOf(const CalendarDate& effective, const CalendarDate& today);

/// What a tool says of a database of `cycle` ("2026-09-03", the airports'
/// cycle) on `today`: empty while the cycle is in force (or the text is no
/// date), "expired on 2026-10-01" once it is past, "not in force until
/// 2027-01-28" for a preview.
std::string CycleWarning(std::string_view cycle, const CalendarDate& today);

/// Today's date in UTC, by the platform's clock: the FAA's cycles change at
/// 0901 UTC of the effective date, and a day's boundary in UTC is close enough.
CalendarDate TodayUtc();

/// The day the tools judge the database's cycle by: QELVOR_TODAY when it
/// holds a date ("2027-01-05"), so that a run can be pinned to a day;
/// else TodayUtc().
CalendarDate ToolToday();

}  // namespace qelvor
