#pragma once
// The weight-and-balance program run in-process on the scripted console,
// with the test configuration and the shipped help file in its directory.

#include <cstdint>
#include <string>

#include "support/program_run.h"
#include "weightbalance/aircraft_file.h"
#include "weightbalance/sections.h"

namespace qelvor::testing {

class WbRun {
 public:
  explicit WbRun(const Configuration& config = TestConfiguration(), bool mouse = false,
                 const std::string& printer = "LPT1.PRN")
      : run(mouse, printer), colors(config) {
    run.WriteConfiguration(config);
    run.InstallHelpFile();
  }

  /// Runs from `from` until the program ends (true) or waits on a used-up
  /// script (false).
  bool Run(WbPlace from = WbPlace::Start) {
    try {
      RunWeightBalanceSections(program, from);
    } catch (const ScriptExhausted&) {
      return false;
    }
    return true;
  }

  WbRun& Key(const std::string& key) {
    run.console.Key(key);
    return *this;
  }
  WbRun& Line(const std::string& text) {
    run.console.Line(text);
    return *this;
  }
  /// Enter at each of the 26 items of the entry screen.
  WbRun& KeepAllItems() {
    for (int i = 0; i < 26; ++i) run.console.Key(keys::kEnter);
    return *this;
  }

  AircraftRecord& aircraft() { return program.state.aircraft; }
  std::string Text(int row, int column, int length) const {
    return run.Text(row, column, length);
  }
  std::uint8_t Attr(int row, int column) const { return run.Attr(row, column); }
  std::uint8_t Pair(int foreground, int background) const {
    return MakeAttribute(foreground, background);
  }
  std::string File() const { return run.Read("AC.DAT"); }

  ProgramRun run;
  Configuration colors;
  WeightBalanceProgram program{run.platform};
};

/// The worked example's aircraft, typed at the entry screen: name,
/// description and the 24 numbers in the order they are asked.
inline void TypeExampleAircraft(WbRun& wb, const std::string& maxGross) {
  wb.Line("N172SP").Line("Skyhawk SP");
  for (const char* answer : {maxGross.c_str(), "6", "1500", "39", "8", "-15", "170", "37", "150",
                             "37", "0", "0", "0", "0", "50", "95", "0", "0", "0", "0", "40",
                             "48", "0", "0"})
    wb.Line(answer);
}

}  // namespace qelvor::testing
