#pragma once
// Shared by the flight-plan tests: a program prepared as the flight plan
// finds it, known routes and records. The line splitting, Repeat and the
// printer that cannot be opened are the flight-log tests' own.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "flightplan/flight_plan_record.h"
#include "qelvor/main_menu.h"
#include "qelvor/sections.h"
#include "route/flight_log_fixture.h"
#include "support/program_run.h"

namespace qelvor::testing {

// A route of these identifiers, flown at `tas` knots.
inline RouteTables RouteOf(std::initializer_list<const char*> idents, float tas = 120) {
  RouteTables r;
  int i = 0;
  for (const char* ident : idents) r.waypointIdent[static_cast<std::size_t>(++i)] = ident;
  r.waypointCount = static_cast<float>(i);
  r.logTrueAirspeed = tas;
  return r;
}

// Every field with a value of its own, short enough for its place.
inline FlightPlanRecord FilledRecord() {
  FlightPlanRecord p;
  p.flightRules = "VFR";
  p.aircraftId = "N2345Q";
  p.aircraftType = "C172/U";
  p.trueAirspeed = " 120";
  p.departurePoint = "ORL";
  p.proposedTime = "1400Z";
  p.route = "ORL TO VRB";
  p.cruiseAltitude = "5500";
  p.destination = "VRB";
  p.eteHours = "0";
  p.eteMinutes = "45";
  p.remarks = "PHOTO FLIGHT, LOW PASSES";
  p.fuelHours = "4";
  p.fuelMinutes = "30";
  p.alternate1 = "MLB";
  p.alternate2 = "PBI";
  p.pilotName = "JANE DOE";
  p.pilotPhone = "407-555-0100";
  p.pilotAddress = "12 Oak St Tampa FL";
  p.homeBase = "ORL";
  p.numberAboard = "2";
  p.aircraftColor = "WHITE/RED";
  p.destinationPhone = "772-555-0199";
  return p;
}

// Two empty lines, ESC "x1", SO + title, ESC "x0".
inline const std::string kPlanPrinterHeading =
    "\r\n\r\n\x1bx1\r\n\x0e               FLIGHT PLAN            \r\n\x1bx0\r\n";

inline const char* const kQuestion = "Use Flight Plan Defaults: Y/N or <Q>uit";
inline const char* const kIsCorrect = "   IS THIS CORRECT Y/N     ";
inline const char* const kHardcopy = "[ Press <ENTER> for Main Menu or <P> for hardcopy ]";
inline constexpr int kFormEntries = 23;

// One program in its own directory, its configuration read, a route in the
// tables and a script of keys.
struct PlanRun {
  explicit PlanRun(const RouteTables& route = RouteTables{},
                   const std::string& printer = "LPT1.PRN", bool mouse = false)
      : run(mouse, printer) {
    Configuration c = TestConfiguration();
    if (mouse) c.mouseFlag = "Y";
    run.WriteConfiguration(c);
    run.InstallHelpFile();
    EXPECT_TRUE(ReadConfiguration(program));
    program.state.sectionKey = SectionKey::QlMenu;
    program.state.route = route;
  }
  PlanRun& Key(const std::string& key) {
    run.console.Key(key);
    return *this;
  }
  PlanRun& Line(const std::string& text) {
    run.console.Line(text);
    return *this;
  }
  // Enter alone on `count` entries.
  PlanRun& Keep(int count) {
    for (int i = 0; i < count; ++i) run.console.Line("");
    return *this;
  }
  // Runs the sections from `first` until the script is used up.
  void RunFrom(Next first) { EXPECT_FALSE(run.RunFrom(program, first)) << run.Dump(); }

  FlightPlanRecord& plan() { return program.state.flightPlan; }
  bool AtMainMenu() const { return run.Text(10, 38, 7) == "M E N U"; }

  ProgramRun run;
  MainProgram program{run.platform};
};

}  // namespace qelvor::testing
