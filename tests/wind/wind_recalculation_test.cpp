// The flight log recalculated for a ground speed: the figures at 110 knots,
// the window and its three answers, and the failures of a ground speed of 0.

#include "wind/wind_recalculation.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "wind/wind_fixture.h"

namespace qelvor::testing {
namespace {

TEST(RecalculateForGroundSpeed, WorkedExampleAt110Knots) {
  RouteTables r = WorkedExample();
  RecalculateForGroundSpeed(r, 110, 0, 0);
  // 72 nm at 110 kt: 39.3 minutes, 39 + 5 of climb; 72 / 110 x 8.5 = 5.56
  // gallons, 5.6 after the rounding to tenths.
  EXPECT_EQ(r.legTime[1], 44);
  EXPECT_EQ(r.legFuel[1], 5.6f);
  EXPECT_EQ(r.cumTime[1], 0.44f);
  EXPECT_EQ(r.cumFuel[1], 5.6f);
  EXPECT_EQ(r.legMagCourse[1], 245);
  // Distances and courses as they were, the true airspeed restored.
  EXPECT_EQ(r.legDistance[1], 72);
  EXPECT_EQ(r.legTrueCourse[1], 242);
  EXPECT_EQ(r.logTrueAirspeed, 120);
  EXPECT_EQ(r.enteredTrueAirspeed, 120);
  EXPECT_EQ(r.recalcGroundSpeed, 110);
  EXPECT_EQ(r.groundSpeedText, " 110");
  // 0 typed for fuel and climb keeps what was there.
  EXPECT_EQ(r.logFuelPerHour, 8.5f);
  EXPECT_EQ(r.logClimbMinutes, 5);
}

TEST(RecalculateForGroundSpeed, TypedFuelAndClimbReplaceTheOldOnes) {
  RouteTables r = WorkedExample();
  RecalculateForGroundSpeed(r, 120, 10, 2);
  EXPECT_EQ(r.legTime[1], 38);   // 36 + 2
  EXPECT_EQ(r.legFuel[1], 6.0f);  // 72 / 120 x 10
  EXPECT_EQ(r.logFuelPerHour, 10);
  EXPECT_EQ(r.logClimbMinutes, 2);
}

TEST(RecalculateForGroundSpeed, NoSpeedIsADivisionByZeroAndTheLogStays) {
  RouteTables r = WorkedExample();
  int error = 0;
  try {
    RecalculateForGroundSpeed(r, 0, 9, 3);
  } catch (const Failure& failure) {
    error = failure.errorNumber;
  }
  EXPECT_EQ(error, err::kDivisionByZero);
  // The true airspeed stays the pilot's after the failure: the ground speed
  // must not take its place, or the wind entry would offer 0 as airspeed.
  EXPECT_EQ(r.logTrueAirspeed, 120);
  EXPECT_EQ(r.recalcGroundSpeed, 0);
  EXPECT_EQ(r.logFuelPerHour, 8.5f);
  EXPECT_EQ(r.legTime[1], 41);
  EXPECT_EQ(r.groundSpeedText, "?");
  // A speed of 1E30 typed in digits is no figure of the log either.
  RouteTables fast = WorkedExample();
  EXPECT_THROW(RecalculateForGroundSpeed(fast, 1e30f, 0, 0), Failure);
  EXPECT_EQ(fast.logTrueAirspeed, 120);
  // With no legs nothing divides.
  RouteTables empty;
  EXPECT_NO_THROW(RecalculateForGroundSpeed(empty, 0, 0, 0));
  EXPECT_EQ(empty.groundSpeedText, "?");
}

TEST(RecalculationWindow, TextsCurrentValuesAndTheFirstAnswer) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("Y").Line("").Key("R");
  s.RunFrom(Next::WindCorrection);
  const ProgramRun& run = s.run;
  const Configuration c = TestConfiguration();
  const std::uint8_t menuHighlight = MakeAttribute(c.menuHighlightColor, c.menuBackgroundColor);
  EXPECT_EQ(run.Text(9, 7, 1), "╒");
  EXPECT_EQ(run.Text(22, 73, 1), "╛");
  EXPECT_EQ(run.Text(11, 12, 33), "Make Groundspeed entries in KNOTS");
  EXPECT_EQ(run.Attr(11, 12), menuHighlight);
  EXPECT_EQ(run.Text(13, 10, 48), "Enter Groundspeed Desired for Log Recalc      | ");
  EXPECT_EQ(run.Text(15, 10, 52), "Enter Fuel Consumption per hour: GALS only    | 8.5 ");
  EXPECT_EQ(run.Text(17, 10, 50), "Enter your Time Allowance for Climbout in Min | 5 ");
  EXPECT_EQ(run.Attr(15, 10), MakeAttribute(c.menuTextColor, c.menuBackgroundColor));
  EXPECT_EQ(run.Text(19, 12, 37), "Climbout will be reflected in Leg One");
  EXPECT_EQ(run.Attr(19, 12), menuHighlight);
  EXPECT_EQ(run.console.screen().CursorRow(), 13);
  EXPECT_EQ(run.console.screen().CursorColumn(), 58);
  EXPECT_EQ(run.console.screen().CurrentAttribute(), menuHighlight);
}

TEST(RecalculationWindow, GroundSpeedThenTheFlightLogAtThatSpeed) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("Y").Line("").Key("R").Line("110").Line("").Line("");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(8, 1, 74), Cols({{11, "ORL   TO  TPA "}, {32, "242 TC"}, {42, " 72 NM"},
                                        {54, " 44 MIN"}, {65, "  5.6 GALS"}}))
      << s.run.Dump();
  EXPECT_EQ(s.run.Text(13, 1, 37), Cols({{6, "TAS - 120  GS -  110"}, {32, "Totals"}}));
  EXPECT_EQ(s.run.Text(17, 1, 69), kPrompt);
  // A failure from here on still comes back to the wind entry.
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::WindEntry);
}

TEST(RecalculationWindow, GroundSpeedOfNothingComesBackToTheWindEntry) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("Y").Line("").Key("R").Line("0").Line("").Line("").Key(" ");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(3, 18, 45), "       WIND CORRECTION AND GROUNDSPEED       ") << s.run.Dump();
  EXPECT_EQ(s.program.state.route.logTrueAirspeed, 120);
  EXPECT_EQ(s.program.state.route.legTime[1], 41);
}

TEST(RecalculationWindow, FromThePrintMenuTheLogThenTheMainMenu) {
  Session s(WorkedExample(), {"3", "R"});
  s.program.state.sectionKey = SectionKey::PrintMenu;
  s.run.console.Line("100").Line("").Line("").Key("\r");
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.program.state.route.groundSpeedText, " 100");
  EXPECT_EQ(s.program.state.route.legTime[1], 48);  // 43.2 + 5
  EXPECT_EQ(s.run.Text(10, 38, 7), "M E N U") << s.run.Dump();
}

}  // namespace
}  // namespace qelvor::testing
