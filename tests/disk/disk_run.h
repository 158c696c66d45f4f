#pragma once
// The main program prepared for the disk operations: the test
// configuration (data path empty, so the state files sit in the working
// directory), the help file and the fixture state files FL.FIL and GA.FIL.

#include <gtest/gtest.h>

#include <string>

#include "platform/failure.h"
#include "qelvor/main_menu.h"
#include "qelvor/sections.h"
#include "support/program_run.h"

namespace qelvor::testing {

inline std::string DiskFixture(const std::string& name) {
  return ReadHostFile(SourcePath("tests/fixtures/waypoints/" + name));
}

using platform_testing::FailureNumber;

struct DiskRun {
  /// printer: as for ProgramRun.
  explicit DiskRun(bool mouse = false, const std::string& printer = "LPT1.PRN")
      : run(mouse, printer) {
    if (mouse) config.mouseFlag = "Y";
    run.WriteConfiguration(config);
    run.InstallHelpFile();
    run.Write("FL.FIL", DiskFixture("FL.FIL"));
    run.Write("GA.FIL", DiskFixture("GA.FIL"));
    EXPECT_TRUE(ReadConfiguration(program));
    program.state.sectionKey = SectionKey::QlMenu;
  }
  /// Runs from `first` until the script is used up; the test then looks.
  void RunFrom(Next first) { EXPECT_FALSE(run.RunFrom(program, first)) << run.Dump(); }
  /// Runs until the place `stop` comes up (true) or the script runs out.
  bool RunUntil(Next stop, Next first) {
    try {
      RunSections(program, first, [stop](Next n) { return n == stop; });
    } catch (const ScriptExhausted&) {
      return false;
    }
    return true;
  }
  std::uint8_t TextAttr() const { return MakeAttribute(config.textColor, config.backgroundColor); }
  std::uint8_t HighlightAttr() const {
    return MakeAttribute(config.highlightColor, config.backgroundColor);
  }
  RouteTables& route() { return program.state.route; }

  Configuration config = TestConfiguration();
  ProgramRun run;
  MainProgram program{run.platform};
};

/// `count` records A1, A2, ... named "NAME n" in a state file's form.
inline std::string NumberedStateFile(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i)
    bytes += "A" + std::to_string(i) + ",NAME " + std::to_string(i) + ",28,32.5,81,20.1,3,\r\n";
  return bytes;
}

}  // namespace qelvor::testing
