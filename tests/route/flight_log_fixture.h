#pragma once
// Shared by the flight-log report tests: the lines of the column map, known
// routes, and a program prepared as the report finds it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "route/airspeed_screen.h"
#include "route/flight_log_report.h"
#include "route/leg_computation.h"
#include "qelvor/main_menu.h"
#include "support/program_run.h"

namespace qelvor::testing {

// A line laid out by the column map: each text starts at its 1-based column.
inline std::string Cols(std::initializer_list<std::pair<int, std::string>> fields) {
  std::string line;
  for (const auto& [column, text] : fields) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

inline std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start != bytes.size()) lines.push_back(bytes.substr(start) + "<no CR LF>");
  return lines;
}

inline const std::string kDoubleRule = "  |" + std::string(73, '=') + "|";
inline const std::string kSingleRule = "  |" + std::string(73, '-') + "|";
inline const std::string kWarning =
    "   WARNING - Verify all data and courses with current aviation publications";
inline const std::string kPrompt =
    "   Press <ENTER> for MAIN MENU or <P> HARDCOPY or <R> for Return Trip";
inline const std::string kHeadingLine =
    Cols({{1, "       WAYPOINT TO WAYPOINT"}, {32, "COURSE "}, {43, "DISTANCE"}, {56, " ETE"},
          {65, "  FUEL "}});
// Two empty lines, ESC "x1", SO + title, ESC "x0".
inline const std::string kPrinterHeading =
    "\r\n\r\n\x1bx1\r\n\x0e              FLIGHT LOG             \r\n\x1bx0\r\n";

inline float Dm(float degrees, float minutes) { return degrees + minutes / 60.0f; }

// The worked example of the log: Orlando to Tampa, variation 3 at both ends,
// TAS 120, 8.5 gal/h, 5 min climb: 72 nm, TC 242, MC 245, 41 min, 5.1 gal.
inline RouteTables WorkedExample() {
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

inline const std::vector<std::string> kWorkedExampleLeg = {
    Cols({{11, "ORL   TO  TPA "}, {32, "242 TC"}, {42, " 72 NM"}, {54, " 41 MIN"},
          {65, "  5.1 GALS"}}),
    Cols({{10, "112.2     116.4 "}, {32, "245 MC"}, {42, " 72 TM"}, {51, "  0.41 T/TM"},
          {63, "  5.1 T/GALS"}}),
    "",
    Cols({{24, "Actual-"}}),
    kSingleRule};
inline const std::string kWorkedExampleFooter = Cols({{6, "TAS - 120  GS - ?   "}, {32, "Totals"}});

// The body of a report with these leg lines and this footer.
inline std::vector<std::string> Body(const std::vector<std::string>& legLines,
                                     const std::string& footer) {
  std::vector<std::string> lines = {"", "", kHeadingLine, kDoubleRule};
  lines.insert(lines.end(), legLines.begin(), legLines.end());
  for (const std::string& line : {footer, kDoubleRule, kWarning, std::string()})
    lines.push_back(line);
  return lines;
}

inline std::string CrLfJoined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// A route of `waypoints` waypoints W1, W2, ... with simple leg figures.
inline RouteTables NumberedRoute(int waypoints) {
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

inline std::string Repeat(const std::string& piece, int times) {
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
    program.state.sectionKey = SectionKey::FltLog;
    program.state.route = route;
    for (const std::string& key : keys) run.console.Key(key);
  }
  // Runs the sections from `first` until the script is used up.
  void RunFrom(Next first) { EXPECT_FALSE(run.RunFrom(program, first)); }

  ProgramRun run;
  MainProgram program{run.platform};
};

inline const char* const kMissingPrinter = "no-such-dir/LPT1.PRN";

}  // namespace qelvor::testing
