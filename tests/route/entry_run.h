#pragma once
// Waypoint entry run in-process: the main program's sections from the
// Flight Log choice on, through the program's own driver loop, with the
// fixture state files FL.FIL and GA.FIL in the working directory (the test
// configuration's data path is empty).

#include <cstdint>
#include <string>

#include "route/waypoint_entry.h"
#include "qelvor/main_menu.h"
#include "qelvor/sections.h"
#include "support/program_run.h"

namespace qelvor::testing {

inline std::string Fixture(const std::string& name) {
  return ReadHostFile(SourcePath("tests/fixtures/waypoints/" + name));
}

class EntryRun {
 public:
  explicit EntryRun(bool mouse = false) : run(mouse) {
    Configuration c = TestConfiguration();
    if (mouse) c.mouseFlag = "Y";
    run.WriteConfiguration(c);
    run.Write("FL.FIL", Fixture("FL.FIL"));
    run.Write("GA.FIL", Fixture("GA.FIL"));
  }

  /// Runs sections from `from` until the place `stop` comes up (true, not
  /// run) or the script is used up while the program waits (false).
  bool RunUntil(Next stop, Next from = Next::FlightLog) {
    try {
      last = RunSections(program, from, [stop](Next n) { return n == stop; });
    } catch (const ScriptExhausted&) {
      return false;
    }
    return true;
  }

  /// Identifier and state answers of one waypoint ("" = Enter alone).
  EntryRun& Waypoint(const std::string& ident, const std::string& state = "") {
    run.console.Line(ident).Line(state);
    return *this;
  }
  /// An empty identifier: the route is complete.
  EntryRun& Done() {
    run.console.Line("");
    return *this;
  }
  /// The seven entries of the manual form, in form order.
  EntryRun& Form(const std::string& name, const std::string& latDeg, const std::string& latMin,
                 const std::string& lonDeg, const std::string& lonMin,
                 const std::string& variation, const std::string& frequency) {
    for (const std::string* s : {&name, &latDeg, &latMin, &lonDeg, &lonMin, &variation, &frequency})
      run.console.Line(*s);
    return *this;
  }

  RouteTables& route() { return program.state.route; }
  std::uint8_t TextAttr() const { return MakeAttribute(colors.textColor, colors.backgroundColor); }
  std::uint8_t HighlightAttr() const {
    return MakeAttribute(colors.highlightColor, colors.backgroundColor);
  }

  ProgramRun run;
  MainProgram program{run.platform};
  Configuration colors = TestConfiguration();
  Next last = Next::Start;
};

}  // namespace qelvor::testing
