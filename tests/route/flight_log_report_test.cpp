// The flight-log report: the lines of the body for known tables, the screen
// copy with its pauses, the printed copy byte for byte, the key loop, the
// return trip and the printer failures with their resume points.

#include "route/flight_log_report.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "route/airspeed_screen.h"
#include "route/leg_computation.h"
#include "shell/main_menu.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

// A line laid out by the column map: each text starts at its 1-based column.
std::string Cols(std::initializer_list<std::pair<int, std::string>> fields) {
  std::string line;
  for (const auto& [column, text] : fields) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start != bytes.size()) lines.push_back(bytes.substr(start) + "<no CR LF>");
  return lines;
}

const std::string kDoubleRule = "  |" + std::string(73, '=') + "|";
const std::string kSingleRule = "  |" + std::string(73, '-') + "|";
const std::string kWarning =
    "   WARNING - Verify all data and courses with current aviation publications";
const std::string kPrompt =
    "   Press <ENTER> for MAIN MENU or <P> HARDCOPY or <R> for Return Trip";
const std::string kHeadingLine =
    Cols({{1, "       WAYPOINT TO WAYPOINT"}, {32, "COURSE "}, {43, "DISTANCE"}, {56, " ETE"},
          {65, "  FUEL "}});
// Two empty lines, ESC "x1", SO + title, ESC "x0".
const std::string kPrinterHeading =
    "\r\n\r\n\x1bx1\r\n\x0e              FLIGHT LOG             \r\n\x1bx0\r\n";

float Dm(float degrees, float minutes) { return degrees + minutes / 60.0f; }

// The worked example of the log: Orlando to Tampa, variation 3 at both ends,
// TAS 120, 8.5 gal/h, 5 min climb: 72 nm, TC 242, MC 245, 41 min, 5.1 gal.
RouteTables WorkedExample() {
  RouteTables r;
  r.waypointIdent[1] = "ORL";
  r.waypointIdent[2] = "TPA";
  r.waypointState[1] = "FL";
  r.waypointState[2] = "fl";
  r.waypointFreq[1] = "112.2";
  r.waypointFreq[2] = "116.4";
  r.waypointLat[1] = Dm(28, 32.7f);
  r.waypointLon[1] = Dm(81, 19.9f);
  r.waypointLat[2] = Dm(27, 58.5f);
  r.waypointLon[2] = Dm(82, 32.0f);
  r.waypointVar[1] = r.waypointVar[2] = 3;
  r.waypointCount = 2;
  r.logTrueAirspeed = r.enteredTrueAirspeed = 120;
  r.logFuelPerHour = 8.5f;
  r.logClimbMinutes = 5;
  ComputeCoursesAndDistances(r);
  ComputeTimesAndTotals(r);
  SetGroundSpeedText(r);
  return r;
}

const std::vector<std::string> kWorkedExampleLeg = {
    Cols({{11, "ORL   TO  TPA "}, {32, "242 TC"}, {42, " 72 NM"}, {54, " 41 MIN"},
          {65, "  5.1 GALS"}}),
    Cols({{10, "112.2     116.4 "}, {32, "245 MC"}, {42, " 72 TM"}, {51, "  0.41 T/TM"},
          {63, "  5.1 T/GALS"}}),
    "",
    Cols({{24, "Actual-"}}),
    kSingleRule};
const std::string kWorkedExampleFooter = Cols({{6, "TAS - 120  GS - ?   "}, {32, "Totals"}});

// The body of a report with these leg lines and this footer.
std::vector<std::string> Body(const std::vector<std::string>& legLines, const std::string& footer) {
  std::vector<std::string> lines = {"", "", kHeadingLine, kDoubleRule};
  lines.insert(lines.end(), legLines.begin(), legLines.end());
  for (const std::string& line : {footer, kDoubleRule, kWarning, std::string()})
    lines.push_back(line);
  return lines;
}

std::string CrLfJoined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// A route of `waypoints` waypoints W1, W2, ... with simple leg figures.
RouteTables NumberedRoute(int waypoints) {
  RouteTables r;
  for (int i = 1; i <= waypoints; ++i) {
    r.waypointIdent[i] = "W" + std::to_string(i);
    r.waypointFreq[i] = "11" + std::to_string(i);
  }
  for (int i = 1; i < waypoints; ++i) {
    r.legDistance[i] = 10.0f * static_cast<float>(i);
    r.legTrueCourse[i] = 90;
    r.legMagCourse[i] = 93;
    r.legTime[i] = 5;
    r.legFuel[i] = 0.7f;
    r.cumDistance[i] = r.cumDistance[i - 1] + r.legDistance[i];
    r.cumTime[i] = 0.05f * static_cast<float>(i);
    r.cumFuel[i] = 0.7f * static_cast<float>(i);
  }
  r.waypointCount = static_cast<float>(waypoints);
  r.logTrueAirspeed = 120;
  r.groundSpeedText = "?";
  return r;
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// One program in its own directory, its configuration read, the flight log
// section in force, a route in the tables and a script of keys.
struct Session {
  explicit Session(const RouteTables& route = RouteTables{},
                   std::initializer_list<std::string> keys = {},
                   const std::string& printer = "LPT1.PRN")
      : run(false, printer) {
    run.WriteConfiguration();
    run.InstallHelpFile();
    EXPECT_TRUE(ReadConfiguration(program));
    program.state.sectionKey = "fltlog";
    program.state.route = route;
    for (const std::string& key : keys) run.console.Key(key);
  }
  // Runs the sections from `first` until the script is used up.
  void RunFrom(Next first) { EXPECT_FALSE(run.RunFrom(program, first)); }

  ProgramRun run;
  MainProgram program{run.platform};
};

class FlightLogReportTest : public ::testing::Test {
 protected:
  // The body as the printer receives it, one entry per CR LF line.
  std::vector<std::string> BodyLines(const RouteTables& route) {
    Session s;
    {
      ReportChannel channel(s.run.printer);
      WriteFlightLogBody(s.program.shell, channel, route, kPrinterLineCounter);
      channel.Close();
    }
    return SplitCrLf(s.run.PrinterBytes());
  }
};

TEST_F(FlightLogReportTest, WorkedExampleBody) {
  EXPECT_EQ(BodyLines(WorkedExample()), Body(kWorkedExampleLeg, kWorkedExampleFooter));
}

struct LineCase {
  const char* name;
  void (*change)(RouteTables&);
  int line;  // of the body: 4 and 5 are the two lines of leg 1, 9 the footer
  std::string expected;
};

class BodyLineCases : public FlightLogReportTest,
                      public ::testing::WithParamInterface<LineCase> {};

TEST_P(BodyLineCases, ShowsTheTable) {
  const LineCase& c = GetParam();
  RouteTables route = WorkedExample();
  c.change(route);
  const std::vector<std::string> lines = BodyLines(route);
  ASSERT_GT(lines.size(), static_cast<std::size_t>(c.line)) << c.name;
  EXPECT_EQ(lines[static_cast<std::size_t>(c.line)], c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BodyLineCases,
    ::testing::Values(
        LineCase{"identifiers cut to four",
                 [](RouteTables& r) {
                   r.waypointIdent[1] = "VORLANDO";
                   r.waypointIdent[2] = "X";
                 },
                 4,
                 Cols({{11, "VORL  TO  X   "}, {32, "242 TC"}, {42, " 72 NM"}, {54, " 41 MIN"},
                       {65, "  5.1 GALS"}})},
        LineCase{"frequencies cut to six",
                 [](RouteTables& r) {
                   r.waypointFreq[1] = "116.025";
                   r.waypointFreq[2] = "";
                 },
                 5,
                 Cols({{10, "116.02          "}, {32, "245 MC"}, {42, " 72 TM"},
                       {51, "  0.41 T/TM"}, {63, "  5.1 T/GALS"}})},
        // 2.5 minutes of climb on a 36-minute leg.
        LineCase{"fractional climb", [](RouteTables& r) { r.legTime[1] = 38.5f; }, 4,
                 Cols({{11, "ORL   TO  TPA "}, {32, "242 TC"}, {42, " 72 NM"},
                       {54, " 38.5 MIN"}, {65, "  5.1 GALS"}})},
        // Too wide for "###.#": in full after a "%".
        LineCase{"fuel overflow", [](RouteTables& r) { r.legFuel[1] = 1234.5f; }, 4,
                 Cols({{11, "ORL   TO  TPA "}, {32, "242 TC"}, {42, " 72 NM"}, {54, " 41 MIN"},
                       {65, "%1234.5 GALS"}})},
        // Rounded first: 999.96 is 1000.0, one column too many.
        LineCase{"total fuel overflow", [](RouteTables& r) { r.cumFuel[1] = 999.96f; }, 5,
                 Cols({{10, "112.2     116.4 "}, {32, "245 MC"}, {42, " 72 TM"},
                       {51, "  0.41 T/TM"}, {63, "%1000.0 T/GALS"}})},
        // A time with all seven digits runs past column 65: the fuel goes on
        // the next line at its own column instead of running into "MIN".
        LineCase{"time past the fuel column", [](RouteTables& r) { r.legTime[1] = 38.33333f; },
                 5, Cols({{65, "  5.1 GALS"}})},
        LineCase{"after a recalculation",
                 [](RouteTables& r) {
                   r.recalcGroundSpeed = 95;
                   SetGroundSpeedText(r);
                 },
                 9, Cols({{6, "TAS - 120  GS -  95 "}, {32, "Totals"}})},
        LineCase{"negative airspeed",
                 [](RouteTables& r) { r.logTrueAirspeed = -80; }, 9,
                 Cols({{6, "TAS --80  GS - ?   "}, {32, "Totals"}})}));

TEST_F(FlightLogReportTest, RouteWithoutLegsShowsHeadingFooterAndWarning) {
  RouteTables route = WorkedExample();
  route.waypointCount = 1;
  EXPECT_EQ(BodyLines(route), Body({}, kWorkedExampleFooter));
}

TEST(FlightLogScreen, ScreenCopyHasTheLinesOfThePrintedCopy) {
  Session s(WorkedExample());
  s.RunFrom(Next::FlightLogReport);
  const ProgramRun& run = s.run;
  const Configuration c = TestConfiguration();
  EXPECT_EQ(run.Text(3, 18, 29), "                  FLIGHT LOG ");
  EXPECT_EQ(run.Attr(3, 36), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(run.Text(2, 14, 1), "╔");
  EXPECT_EQ(run.Text(4, 66, 1), "╝");
  EXPECT_EQ(run.Attr(2, 14), MakeAttribute(c.menuHighlightColor, c.menuBackgroundColor));
  // The body starts on row 4, under the title, as the printer gets it (its
  // first empty line leaves the title box's bottom line alone).
  const std::vector<std::string> body = Body(kWorkedExampleLeg, kWorkedExampleFooter);
  for (std::size_t i = 1; i < body.size(); ++i) {
    std::string padded = body[i];
    padded.resize(80, ' ');
    EXPECT_EQ(run.Row(4 + static_cast<int>(i)), padded) << "row " << 4 + i << "\n" << run.Dump();
  }
  EXPECT_EQ(run.Attr(8, 11), MakeAttribute(c.textColor, c.backgroundColor));
  EXPECT_EQ(run.Text(17, 1, 69), kPrompt);
  EXPECT_EQ(run.Attr(17, 4), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_TRUE(run.PrinterBytes().empty());
}

TEST(FlightLogScreen, TenWaypointsPauseBeforeLegsFourAndSeven) {
  const std::string anyKey = std::string(30, ' ') + "Any Key to Continue";
  const std::string blankRow(80, ' ');
  {
    // Stopped at the first pause: legs 1 to 3 on rows 8 to 22.
    Session s(NumberedRoute(10));
    s.RunFrom(Next::FlightLogReport);
    EXPECT_EQ(s.run.Text(25, 1, 49), anyKey);
    EXPECT_EQ(s.run.Text(8, 11, 14), "W1    TO  W2  ");
    EXPECT_EQ(s.run.Text(18, 11, 14), "W3    TO  W4  ");
    EXPECT_EQ(s.run.Text(21, 24, 7), "Actual-");
    EXPECT_EQ(s.run.Text(22, 1, 77), kSingleRule);
    EXPECT_EQ(s.run.Row(23), blankRow) << s.run.Dump();
  }
  {
    // One key later: three more legs scrolled in above the line that stays.
    Session s(NumberedRoute(10), {"a"});
    s.RunFrom(Next::FlightLogReport);
    EXPECT_EQ(s.run.Text(25, 1, 49), anyKey) << s.run.Dump();
    EXPECT_EQ(s.run.Text(9, 11, 14), "W4    TO  W5  ") << s.run.Dump();
    EXPECT_EQ(s.run.Text(19, 11, 14), "W6    TO  W7  ");
    EXPECT_EQ(s.run.Text(22, 24, 7), "Actual-");
    EXPECT_EQ(s.run.Row(24), blankRow);
  }
  {
    // Two keys: the whole report, the pause line blanked.
    Session s(NumberedRoute(10), {"a", "b"});
    s.RunFrom(Next::FlightLogReport);
    EXPECT_EQ(s.run.Text(14, 11, 14), "W9    TO  W10 ") << s.run.Dump();
    EXPECT_EQ(s.run.Text(19, 6, 5), "TAS -");
    EXPECT_EQ(s.run.Text(23, 1, 69), kPrompt);
    EXPECT_EQ(s.run.Row(25), blankRow);
  }
}

TEST(FlightLogPrinter, TenWaypointsPrintWithoutAPause) {
  // Two keys for the screen's pauses, then "P": had the printed copy paused,
  // the script would run out before its prompt.
  Session s(NumberedRoute(10), {"a", "b", "p"});
  s.RunFrom(Next::FlightLogReport);
  const std::vector<std::string> printed = SplitCrLf(s.run.PrinterBytes());
  ASSERT_EQ(printed.size(), 5u + Body(std::vector<std::string>(45), "").size());
  EXPECT_EQ(printed[5 + 4 + 8 * 5], Cols({{11, "W9    TO  W10 "}, {32, " 90 TC"}, {42, " 90 NM"},
                                          {54, " 5 MIN"}, {65, "  0.7 GALS"}}));
  EXPECT_EQ(s.run.Text(3, 3, 69), kPrompt) << s.run.Dump();
  EXPECT_EQ(s.run.Row(25), std::string(80, ' '));
}

TEST(FlightLogPrinter, PrintedCopyByteForByteAndTheBoxOnTheScreen) {
  Session s(WorkedExample(), {"P"});
  s.RunFrom(Next::FlightLogReport);
  const ProgramRun& run = s.run;
  EXPECT_EQ(run.PrinterBytes(),
            kPrinterHeading + CrLfJoined(Body(kWorkedExampleLeg, kWorkedExampleFooter)));
  // Only the box, with the prompt inside it, in the text colour.
  const Configuration c = TestConfiguration();
  EXPECT_EQ(run.Text(2, 2, 77), "╔" + Repeat("═", 75) + "╗");
  EXPECT_EQ(run.Text(3, 2, 1), "║");
  EXPECT_EQ(run.Text(3, 78, 1), "║");
  EXPECT_EQ(run.Text(4, 2, 77), "╚" + Repeat("═", 75) + "╝");
  EXPECT_EQ(run.Attr(2, 2), MakeAttribute(c.textColor, c.backgroundColor));
  EXPECT_EQ(run.Text(3, 3, 69), kPrompt);
  EXPECT_EQ(run.Attr(3, 6), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(run.Row(1), std::string(80, ' '));
  for (int row = 5; row <= 25; ++row) EXPECT_EQ(run.Row(row), std::string(80, ' ')) << row;
}

TEST(FlightLogPrinter, EveryPCopiesAgain) {
  Session s(WorkedExample(), {"P", "p"});
  s.RunFrom(Next::FlightLogReport);
  const std::string copy =
      kPrinterHeading + CrLfJoined(Body(kWorkedExampleLeg, kWorkedExampleFooter));
  EXPECT_EQ(s.run.PrinterBytes(), copy + copy);
}

TEST(FlightLogKeys, KeyLoop) {
  struct Case {
    std::initializer_list<std::string> keys;
    Next next;
    int beeps;
  };
  const Case cases[] = {
      {{"\r"}, Next::MainMenuFull, 0},
      {{"\x1b"}, Next::MainMenuFull, 0},
      {{"Z", "5", keys::kF1, "\r"}, Next::MainMenuFull, 3},
      {{"r"}, Next::WaypointEntry, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.keys.begin());
    RouteTables route = WorkedExample();
    route.returnTripActive = 1;
    Session s(route, c.keys);
    EXPECT_EQ(FlightLogReport(s.program), c.next);
    EXPECT_EQ(s.run.console.beeps, c.beeps);
    // Cleared on reaching the keys; "R" sets it again.
    EXPECT_EQ(s.program.state.route.returnTripActive,
              c.next == Next::WaypointEntry ? 1.0f : 0.0f);
  }
}

TEST(FlightLogKeys, ReturnTripCopiesTheRouteForTheReplay) {
  RouteTables route = NumberedRoute(3);
  route.waypointState[1] = "FL";
  route.waypointState[2] = "ga";
  route.waypointState[3] = "AL";
  route.waypointIdent[4] = "OLD";  // a longer route's leftover
  route.waypointLimit = 10;
  Session s(route);
  s.run.console.screen().PrintAt(10, 10, "left over");
  EXPECT_EQ(ReturnTrip(s.program), Next::WaypointEntry);
  const RouteTables& r = s.program.state.route;
  EXPECT_EQ(r.returnCount, 3);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(r.returnIdent[j], "W" + std::to_string(j));
    EXPECT_EQ(r.returnState[j], route.waypointState[j]);
  }
  EXPECT_EQ(r.returnIdent[4], "");
  EXPECT_EQ(r.returnTripActive, 1);
  EXPECT_EQ(r.waypointLimit, 3);
  EXPECT_EQ(r.waypointCount, 1);
  EXPECT_EQ(s.run.Row(10), std::string(80, ' '));
}

const char* const kMissingPrinter = "no-such-dir/LPT1.PRN";

TEST(FlightLogPrinterFailure, AfterAComputedLogTheFlightLogStartsOver) {
  {
    Session s(WorkedExample(), {"P"}, kMissingPrinter);
    s.RunFrom(Next::FlightLogReport);
    EXPECT_EQ(s.run.Row(12).substr(0, 53), std::string(27, ' ') + "The printer is not ready. ");
    EXPECT_EQ(s.run.Text(14, 12, 59),
              "Please consult your documentation to remedy this error: 68 ");
    EXPECT_EQ(s.run.Text(15, 31, 19), "Any Key to Continue");
  }
  // A key: the Flight Log choice again, everything reset.
  Session s(WorkedExample(), {"P", " "}, kMissingPrinter);
  s.RunFrom(Next::FlightLogReport);
  const RouteTables& r = s.program.state.route;
  EXPECT_EQ(s.program.state.sectionKey, "fltlog");
  EXPECT_EQ(r.waypointIdent[1], "");
  EXPECT_EQ(r.waypointCount, 1);
  EXPECT_EQ(r.legDistance[1], 0);
}

TEST(FlightLogPrinterFailure, FromThePrintMenuThePrintMenuComesBack) {
  Session s(WorkedExample(), {"1", "P", " "}, kMissingPrinter);
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.run.Text(11, 21, 40), "            P R I N T  M E N U          ") << s.run.Dump();
  EXPECT_EQ(s.program.state.sectionKey, "printmenu");
  EXPECT_EQ(s.program.state.route.waypointIdent[1], "ORL");
  EXPECT_EQ(s.program.state.route.legDistance[1], 72);
}

}  // namespace
}  // namespace qelvor::testing
