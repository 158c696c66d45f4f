// The airspeed window after waypoint entry: its layout, the three entries,
// the computation it starts and the failure of a true airspeed of 0.

#include "route/airspeed_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console/scripted_console.h"
#include "qelvor/main_menu.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

float Dm(float degrees, float minutes) { return degrees + minutes / 60.0f; }

// A program as waypoint entry leaves it with Orlando and Tampa entered:
// waypointCount is 3, the number of the waypoint that was not given.
struct AfterEntry {
  AfterEntry() {
    run.WriteConfiguration();
    EXPECT_TRUE(ReadConfiguration(program));
    program.state.sectionKey = SectionKey::FltLog;
    RouteTables& r = program.state.route;
    r.waypointIdent[1] = "ORL";
    r.waypointIdent[2] = "TPA";
    r.waypointLat[1] = Dm(28, 32.7f);
    r.waypointLon[1] = Dm(81, 19.9f);
    r.waypointLat[2] = Dm(27, 58.5f);
    r.waypointLon[2] = Dm(82, 32.0f);
    r.waypointVar[1] = r.waypointVar[2] = 3;
    r.waypointCount = 3;
    r.waypointLimit = 10;
  }
  ProgramRun run;
  MainProgram program{run.platform};
};

TEST(AirspeedScreen, WindowTextsAndColours) {
  AfterEntry s;
  EXPECT_THROW(AirspeedScreen(s.program.flightLog), ScriptExhausted);
  const ProgramRun& run = s.run;
  const Configuration c = TestConfiguration();
  const std::uint8_t menuHighlight = MakeAttribute(c.menuHighlightColor, c.menuBackgroundColor);
  const std::uint8_t menuText = MakeAttribute(c.menuTextColor, c.menuBackgroundColor);
  // Interior rows 10-21, columns 8-72, in the configured frame style 4.
  EXPECT_EQ(run.Text(9, 7, 1), "╒");
  EXPECT_EQ(run.Text(9, 73, 1), "╕");
  EXPECT_EQ(run.Text(22, 7, 1), "╘");
  EXPECT_EQ(run.Text(22, 73, 1), "╛");
  EXPECT_EQ(run.Attr(9, 7), menuHighlight);
  EXPECT_EQ(run.Attr(23, 5), MakeAttribute(c.menuHighlightColor, 0));  // shadow
  EXPECT_EQ(run.Text(11, 12, 30), "Make Airspeed entries in KNOTS");
  EXPECT_EQ(run.Attr(11, 12), menuHighlight);
  EXPECT_EQ(run.Text(13, 10, 48), "Enter True Airspeed for your Aircraft         | ");
  EXPECT_EQ(run.Text(15, 10, 48), "Enter Fuel Consumption per hour: GALS only    | ");
  EXPECT_EQ(run.Text(17, 10, 48), "Enter your Time Allowance for Climbout in Min | ");
  EXPECT_EQ(run.Attr(15, 10), menuText);
  EXPECT_EQ(run.Text(19, 12, 37), "Climbout will be reflected in Leg One");
  EXPECT_EQ(run.Attr(19, 12), menuHighlight);
  // The first answer is asked at column 58, in the highlight of the window.
  EXPECT_EQ(run.console.screen().CursorRow(), 13);
  EXPECT_EQ(run.console.screen().CursorColumn(), 58);
  EXPECT_TRUE(run.console.screen().CursorVisible());
  EXPECT_EQ(run.console.screen().CurrentAttribute(), menuHighlight);
}

TEST(AirspeedScreen, EntriesAtTheirRowsThenTheComputation) {
  AfterEntry s;
  // The second answer is refused once: "Redo from start", asked again.
  s.run.console.Line("120").Line("8,5").Line("8.5").Line("5");
  float distanceWhenShown = -1;
  s.run.console.onPresent = [&] { distanceWhenShown = s.program.state.route.legDistance[1]; };
  EXPECT_EQ(AirspeedScreen(s.program.flightLog), FlightLogStep::FlightLogReport);
  // The notice reached the terminal before the legs were computed.
  EXPECT_TRUE(s.run.Presented("COMPUTING"));
  EXPECT_EQ(distanceWhenShown, 0);
  const RouteTables& r = s.program.state.route;
  EXPECT_EQ(r.waypointCount, 2);
  EXPECT_EQ(r.logTrueAirspeed, 120);
  EXPECT_EQ(r.enteredTrueAirspeed, 120);
  EXPECT_EQ(r.logFuelPerHour, 8.5f);
  EXPECT_EQ(r.logClimbMinutes, 5);
  // The worked example of the log.
  EXPECT_EQ(r.legDistance[1], 72);
  EXPECT_EQ(r.legTrueCourse[1], 242);
  EXPECT_EQ(r.legMagCourse[1], 245);
  EXPECT_EQ(r.legTime[1], 41);
  EXPECT_EQ(r.legFuel[1], 5.1f);
  EXPECT_EQ(r.cumTime[1], 0.41f);
  EXPECT_EQ(r.groundSpeedText, "?");
  // Under the cleared screen, the blinking notice alone.
  const Configuration c = TestConfiguration();
  EXPECT_EQ(s.run.Text(10, 36, 9), "COMPUTING");
  EXPECT_EQ(s.run.Attr(10, 36), MakeAttribute(c.highlightColor + 16, c.backgroundColor));
  EXPECT_EQ(s.run.Row(13), std::string(80, ' '));
}

// An answer that is no number (a "D" meant for an eleventh waypoint, a
// paste) is asked again in its place, the notice inside the window: the
// re-ask wrote over the frame and echoed at column 1.
TEST(AirspeedScreen, RefusedAnswersAreAskedAgainInsideTheWindow) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int row;  // the field asked again
  };
  const Case kCases[] = {
      {"D as the airspeed", {"D"}, 13},
      {"a paste as the airspeed", {std::string(5000, 'k')}, 13},
      {"a word as the climb", {"120", "8", "five"}, 17},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    AfterEntry s;
    for (const std::string& line : c.lines) s.run.console.Line(line);
    EXPECT_THROW(AirspeedScreen(s.program.flightLog), ScriptExhausted);
    ProgramRun& run = s.run;
    EXPECT_EQ(run.Text(20, 12, 15), "Redo from start") << run.Dump();
    EXPECT_EQ(run.Text(c.row, 58, 15), std::string(15, ' '));
    EXPECT_EQ(run.screen().CursorRow(), c.row);
    EXPECT_EQ(run.screen().CursorColumn(), 58);
    for (int row = 10; row <= 21; ++row) {
      EXPECT_EQ(run.Text(row, 7, 1), "│") << row;
      EXPECT_EQ(run.Text(row, 73, 1), "│") << row;
    }
    EXPECT_EQ(run.Text(22, 7, 1) + run.Text(22, 40, 1) + run.Text(22, 73, 1), "╘═╛");
    EXPECT_EQ(run.Text(19, 12, 37), "Climbout will be reflected in Leg One");
  }
}

TEST(AirspeedScreen, RouteWithoutLegsComputesNothingAndDoesNotFail) {
  AfterEntry s;
  s.program.state.route.waypointCount = 2;  // one waypoint entered
  s.run.console.Line("").Line("").Line("2.5");
  EXPECT_EQ(AirspeedScreen(s.program.flightLog), FlightLogStep::FlightLogReport);
  EXPECT_EQ(s.program.state.route.waypointCount, 1);
  EXPECT_EQ(s.program.state.route.legDistance[1], 0);
  EXPECT_EQ(s.program.state.route.legTime[1], 2.5f);  // the climb alone
}

TEST(AirspeedScreen, ZeroAirspeedStartsTheFlightLogOver) {
  {
    AfterEntry s;
    s.run.console.Line("0").Line("8.5").Line("5");
    EXPECT_FALSE(s.run.RunFrom(s.program, Next::AirspeedScreen));
    EXPECT_EQ(s.run.Row(12).substr(0, 59),
              std::string(22, ' ') + "You must supply data for calculations");
    EXPECT_EQ(s.run.Text(14, 12, 59),
              "Please consult your documentation to remedy this error: 11 ");
  }
  AfterEntry s;
  s.run.console.Line("").Line("8.5").Line("5").Key(" ");
  EXPECT_FALSE(s.run.RunFrom(s.program, Next::AirspeedScreen));
  const RouteTables& r = s.program.state.route;
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::FltLog);
  EXPECT_EQ(r.waypointIdent[1], "");
  EXPECT_EQ(r.waypointCount, 1);
  EXPECT_EQ(r.waypointLimit, 10);
}

}  // namespace
}  // namespace qelvor::testing
