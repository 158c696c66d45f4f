#pragma once
// The setup program run in-process on the scripted console, in the scratch
// directory that is drive C:'s current directory (and, when asked, a drive
// D: beside it).

#include <filesystem>
#include <string>

#include "platform/files/dos_files.h"
#include "setup/setup_sections.h"
#include "support/program_run.h"

namespace qelvor::testing {

class SetupRun {
 public:
  explicit SetupRun(bool mouse = false) : run(mouse) {}

  /// Maps D: to a directory "drive-d" beside the working directory's files;
  /// the current drive and directory stay C:'s root.
  std::string MapDriveD() {
    const std::string d = run.dir.Path() + "/drive-d";
    std::filesystem::create_directory(d);
    run.files = DosFiles({{'C', run.dir.Path()}, {'D', d}}, run.dir.Path());
    return d;
  }

  /// Runs from `first` until the program ends (true) or waits on a used-up
  /// script (false).
  bool Run(SetupPlace first = SetupPlace::Start) {
    try {
      RunSetupSections(program, first);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }

  std::string Config() const { return run.Read("QELVOR.PRO"); }

  ProgramRun run;
  SetupProgram program{run.platform};
  ScriptedConsole& console = run.console;
};

/// The line the setup program writes for these colour roles and window
/// mode and the given texts (mouse flag and the four drive texts).
inline std::string LineWith(const std::string& numbers, const std::string& texts = "N,,,,") {
  return numbers + texts + "\r\n";
}

}  // namespace qelvor::testing
