#include "route/nasr_cycle.h"

#include <gtest/gtest.h>

namespace qelvor {
namespace {

TEST(NasrCycle, DatesTheCalendarLacksAreNoDates) {
  struct Case { const char* text; bool date; };
  for (const Case c : {Case{"2026-09-03", true}, Case{"2026/09/03", true}, Case{"2024-02-29", true},
                       Case{"2026-02-29", false}, Case{"2026/13/45", false}, Case{"2026-09/03", false},
                       Case{"2026-9-3", false}, Case{"", false}, Case{"20x6-09-03", false},
                       Case{"1900-02-29", false}, Case{"2000-02-29", true}}) {
    EXPECT_EQ(ParseCycleDate(c.text).has_value(), c.date) << c.text;
  }
}

TEST(NasrCycle, AStandingByTheTwentyEighthDay) {
  const CalendarDate effective{2026, 9, 3};
  struct Case { CalendarDate today; CycleStanding::Kind kind; int behind; const char* warning; };
  using K = CycleStanding::Kind;
  for (const Case c : {Case{{2026, 9, 3}, K::Current, 0, ""},
                       Case{{2026, 9, 30}, K::Current, 0, ""},
                       Case{{2026, 10, 1}, K::Expired, 1, "expired on 2026-10-01"},
                       Case{{2027, 1, 5}, K::Expired, 4, "expired on 2026-10-01"},
                       Case{{2026, 9, 2}, K::Preview, 0, "not in force until 2026-09-03"}}) {
    const CycleStanding s = StandingOf(effective, c.today);
    EXPECT_EQ(s.kind, c.kind) << IsoDate(c.today);
    EXPECT_EQ(s.cyclesBehind, c.behind) << IsoDate(c.today);
    EXPECT_EQ(CycleWarning("2026-09-03 2026-04-16", c.today), c.warning) << IsoDate(c.today);
  }
  EXPECT_EQ(IsoDate(AddDays({2026, 12, 31}, 28)), "2027-01-28");
  EXPECT_EQ(DaysBetween({2026, 9, 3}, {2027, 1, 5}), 124);
}

}  // namespace
}  // namespace qelvor
