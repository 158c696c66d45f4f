#pragma once
// The command interpreter on the host: companion programs are executables
// found beside the running program or on PATH, started without a shell, with
// the terminal handed to them until they end.
//
// A companion that changes directory (the setup program) reports the one it
// left current through a file named in the environment, as the directory
// change reached its caller on the PC.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_interpreter.h"
#include "platform/console.h"

namespace qelvor {

/// Environment variable naming the file a companion program writes its
/// current directory to.
inline constexpr const char* kCwdReportVariable = "QELVOR_CWD_REPORT";

class ProcessInterpreter : public CommandInterpreter {
 public:
  explicit ProcessInterpreter(Console& console) : console_(console) {}

  /// Runs "NAME [ARGUMENTS]": the executable is NAME lower-cased. Not found:
  /// "Bad command or file name" on the screen, and back at once. After the
  /// child, a directory it reported becomes the current one.
  void Run(std::string_view command) override;
  /// $SHELL (else /bin/sh) on the terminal, until the user leaves it. The
  /// session reads the user's own startup file (bash ~/.bashrc, zsh its
  /// ZDOTDIR files, other shells the file ENV names) and then gains an EXIT
  /// command that leaves it, as the screen before it says.
  void InteractiveShell() override;

  /// The directory the companion of the last Run reported and that is now
  /// current; nullopt when it reported none or it could not be entered.
  const std::optional<std::string>& LastReportedDirectory() const { return lastReported_; }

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

/// For the companion programs, just before they end: tells the program that
/// started them which directory they leave current. Writes only into the
/// empty file of this user that the caller made; returns whether it did.
bool ReportCurrentDirectory();

}  // namespace qelvor
