#include "route/nasr_cycle.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/text.h"

namespace qelvor {
namespace {

bool Digits(std::string_view text, int& value) {
  if (text.empty()) return false;
  for (const char c : text)
    if (!IsDigit(c)) return false;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc{};
}

}  // namespace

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
  return static_cast<long>(DaysFromCivil(to) - DaysFromCivil(from));
}

CalendarDate AddDays(const CalendarDate& date, long days) {
  return CivilFromDays(DaysFromCivil(date) + days);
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
