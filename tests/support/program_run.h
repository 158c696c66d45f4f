#pragma once
// Runs a program in-process on the scripted console, in a temporary
// directory that is drive C:'s current directory. When the script is used
// up and the program waits, the run stops and the test looks at the screen,
// the files and the printer bytes.

#include <string>
#include <string_view>

#include "platform/processes/command_interpreter.h"
#include "platform/console/console.h"
#include "platform/files/dos_files.h"
#include "platform/platform.h"
#include "platform/processes/printer.h"
#include "platform/scratch_dir.h"
#include "platform/console/scripted_console.h"
#include "shell/configuration.h"
#include "shell/shell.h"
#include "qelvor/main_state.h"

namespace qelvor::testing {

/// Distinct colours for every role, so that tests can tell them apart.
Configuration TestConfiguration();

std::string SourcePath(const std::string& relative);
std::string ReadHostFile(const std::string& path);
void WriteHostFile(const std::string& path, const std::string& bytes);

/// What a shell command prints on standard output (a PDF reader's answer).
std::string CommandOutput(const std::string& command);

class ProgramRun {
 public:
  /// printer: the printer setting, a name in the working directory (a
  /// missing directory in it makes a printer that cannot be opened) or
  /// "|command".
  explicit ProgramRun(bool mouse = false, const std::string& printer = "LPT1.PRN");
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // A program that changes directory moves the test process too; the run
  // puts it back when it ends. Declared first, so it is restored last.
  platform_testing::WorkingDirectoryGuard workingDirectory;

  ScriptedConsole console;
  FixedClock clock{DateTime{2026, 12, 22, 14, 5, 9}};
  platform_testing::ScratchDir dir;
  DosFiles files;
  PrinterPort printer;
  RecordingInterpreter commands;
  Platform platform{console, clock, files, printer, commands};

  /// Files in the working directory, by host name.
  void Write(const std::string& name, const std::string& bytes);
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  std::string PrinterBytes() const;

  void WriteConfiguration(const Configuration& config = TestConfiguration());
  /// The shipped help file in the working directory.
  void InstallHelpFile();

  /// Runs the main program until it ends (true) or waits on a used-up
  /// script (false).
  bool RunMain();
  /// Runs the driver loop from `first` on a program the test has prepared;
  /// true when it ends, false when it waits on a used-up script.
  bool RunFrom(MainProgram& program, Next first);

  Screen& screen() { return console.screen(); }
  std::string Row(int row) const { return console.screen().Row(row); }
  /// Text of `row` from `column` on, `length` characters.
  std::string Text(int row, int column, int length) const;
  std::uint8_t Attr(int row, int column) const { return console.screen().At(row, column).attr; }
  std::string Dump() const { return console.screen().ToString(); }
  /// Whether the terminal was brought up to date while the screen showed
  /// `text`.
  bool Presented(std::string_view text) const {
    for (const std::string& shown : console.presented)
      if (shown.find(text) != std::string::npos) return true;
    return false;
  }
};

/// The shared shell routines on a scripted console, without a program
/// around them.
struct ShellRun {
  explicit ShellRun(bool mouse = false) : run(mouse) {}
  ProgramRun run;
  Configuration config = TestConfiguration();
  InputState input;
  Shell shell{run.platform, config, input};
};

}  // namespace qelvor::testing
