#include "route/nasr_cycle.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"

namespace qelvor {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil), and back.
long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CalendarDate CivilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

bool Digits(std::string_view text, int& value) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

}  // namespace

bool IsCalendarDate(int year, int month, int day) {
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<CalendarDate> ParseCycleDate(std::string_view text) {
  if (text.size() != 10 || text[4] != text[7] || (text[4] != '-' && text[4] != '/')) {
    return std::nullopt;
  }
  CalendarDate date;
  if (!Digits(text.substr(0, 4), date.year) || !Digits(text.substr(5, 2), date.month) ||
      !Digits(text.substr(8, 2), date.day) || !IsCalendarDate(date.year, date.month, date.day)) {
    return std::nullopt;
  }
  return date;
}

std::string IsoDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year % 10000, date.month % 100,
                date.day % 100);
  return text;
}

long DaysBetween(const CalendarDate& from, const CalendarDate& to) {
  return DaysFromCivil(to.year, to.month, to.day) - DaysFromCivil(from.year, from.month, from.day);
}

CalendarDate AddDays(const CalendarDate& date, long days) {
  return CivilFromDays(DaysFromCivil(date.year, date.month, date.day) + days);
}

CycleStanding StandingOf(const CalendarDate& effective, const CalendarDate& today) {
  CycleStanding standing;
  standing.effective = effective;
  standing.expires = AddDays(effective, kCycleDays);
  const long days = DaysBetween(effective, today);
  if (days < 0) {
    standing.kind = CycleStanding::Kind::Preview;
  } else if (days >= kCycleDays) {
    standing.kind = CycleStanding::Kind::Expired;
    standing.cyclesBehind = static_cast<int>(days / kCycleDays);
  }
  return standing;
}

std::string CycleWarning(std::string_view cycle, const CalendarDate& today) {
  const auto effective = ParseCycleDate(cycle.substr(0, cycle.find(' ')));
  if (!effective) return "";
  const CycleStanding standing = StandingOf(*effective, today);
  switch (standing.kind) {
    case CycleStanding::Kind::Expired: return "expired on " + IsoDate(standing.expires);
    case CycleStanding::Kind::Preview: return "not in force until " + IsoDate(standing.effective);
    case CycleStanding::Kind::Current: break;
  }
  return "";
}

CalendarDate TodayUtc() {
  const DateTime now = UtcClock().Now();
  return {now.year, now.month, now.day};
}

CalendarDate ToolToday() {
  if (const char* pinned = std::getenv("QELVOR_TODAY")) {
    if (const std::optional<CalendarDate> date = ParseCycleDate(pinned)) return *date;
  }
  return TodayUtc();
}

}  // namespace qelvor
