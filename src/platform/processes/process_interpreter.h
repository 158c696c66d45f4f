#pragma once
// The command interpreter on the host: companion programs are executables
// found beside the running program or on PATH, started without a shell, with
// the terminal handed to them until they end.
//
// A companion that changes directory (the setup program) reports the DOS
// drive and directory it left current through a file named in the
// environment; the caller makes them its own, as the directory change
// reached it on the PC.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/processes/command_interpreter.h"
#include "platform/console/console.h"

namespace qelvor {

/// Environment variable naming the file a companion program writes its
/// current directory to.
inline constexpr const char* kCwdReportVariable = "QELVOR_CWD_REPORT";

class ProcessInterpreter : public CommandInterpreter {
 public:
  explicit ProcessInterpreter(Console& console) : console_(console) {}

  /// Runs "NAME [ARGUMENTS]": the executable is NAME lower-cased. Not found:
  /// "Bad command or file name" on the screen, and back at once.
  void Run(std::string_view command) override;
  /// $SHELL (else /bin/sh) on the terminal, until the user leaves it. The
  /// session reads the user's own startup file (bash ~/.bashrc, zsh its
  /// ZDOTDIR files, other shells the file ENV names) and then gains an EXIT
  /// command that leaves it, as the screen before it says.
  void InteractiveShell() override;

  /// The drive and directory the companion of the last Run reported, in
  /// the form "X:\DIR"; nullopt when it reported none or something else.
  std::optional<std::string> LastReportedDirectory() const override { return lastReported_; }

 private:
  /// Starts the program with the terminal handed over and waits for it.
  /// False when it could not be started.
  bool RunChild(const std::string& path, const std::vector<std::string>& args,
                const std::string& reportFile);
  void BadCommand();

  Console& console_;
  std::optional<std::string> lastReported_;
};

/// The path of executable `name` (no "/" in it): in `ownDirectory` first, then
/// in the directories of `searchPath` (colon-separated, an empty entry is the
/// current directory). "" when there is none.
std::string FindExecutable(std::string_view name, const std::string& ownDirectory,
                           std::string_view searchPath);

/// The directory of the running executable, "" if the system does not say.
std::string OwnDirectory();

/// Longest report taken: the host's longest path, since a drive's root may
/// lie deep in the host's tree.
inline constexpr std::size_t kMaxReportedDirectory = 4096;

/// Whether a report names a DOS drive and directory: a letter, ":", then a
/// path from the root, without control characters, at most
/// kMaxReportedDirectory characters.
bool IsReportedDirectory(std::string_view report);

/// For the companion programs, just before they end: tells the program that
/// started them the DOS drive and directory ("C:\PLAN") they leave current.
/// Writes only into the empty file of this user that the caller made;
/// returns whether it did.
bool ReportCurrentDirectory(std::string_view dosDirectory);

}  // namespace qelvor
