#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace qelvor {

class DosFiles;

/// The first parallel printer, "LPT1:", as a byte stream. The bytes go out
/// unchanged to the destination of the setting:
///   - a host file or device path: opened for appending (created when
///     missing), so printed reports pile up one after the other;
///   - "|command": piped to /bin/sh -c command (for example "|lp -o raw").
///     The setting is the user's own (QELVOR_PRINTER), never outside input,
///     so running it through the shell is what it is for. The command's
///     output is discarded: it would land on the program's screen.
///     The command finds the name of the report it is given in the
///     environment variable QELVOR_REPORT (FLIGHT-LOG, ...), set for that
///     job alone and passed as a variable, never as part of the command
///     text; a job without a name carries none. A file takes no name.
///
/// Failures throw Failure with the printer numbers the users see:
///   68 device unavailable: the destination cannot be opened or the
///      command cannot be started;
///   27 out of paper: a write fails for lack of space (ENOSPC, EDQUOT,
///      EFBIG);
///   25 printer fault: any other write failure, a command that stops
///      reading (EPIPE; SIGPIPE is held off around writes) or ends with a
///      status other than 0 or by a signal;
///   24 time-out: the destination takes no bytes for the time-out while a
///      write waits, or a command has not ended within the time-out after
///      the end of the job. Such a command, and whatever it started, is
///      ended (it runs in a process group of its own) and reaped.
/// Every wait goes through WaitForDescriptor, so the program's ending
/// signals are still answered meanwhile.
/// After a failure the port is closed; the next Write opens it again.
class PrinterPort {
 public:
  /// How long the printer may keep the program waiting.
  static constexpr std::chrono::milliseconds kTimeout{10000};

  /// setting: a path or "|command" as above.
  explicit PrinterPort(std::string setting, std::chrono::milliseconds timeout = kTimeout);
  /// Closes without waiting: a command still running finishes on its own.
  ~PrinterPort();
  PrinterPort(const PrinterPort&) = delete;
  PrinterPort& operator=(const PrinterPort&) = delete;
  PrinterPort(PrinterPort&& other) noexcept;
  PrinterPort& operator=(PrinterPort&&) = delete;

  /// QELVOR_PRINTER when set and not empty, else the file LPT1.PRN in the
  /// current DOS directory (an existing lpt1.prn is the same file).
  static PrinterPort FromEnvironment(const DosFiles& files);

  /// The name in the command's environment.
  static constexpr const char* kReportVariable = "QELVOR_REPORT";

  /// Opens the destination for one job, the report `report` (letters,
  /// digits and dashes); nothing happens when it is open already.
  void Open(std::string_view report = {});
  /// Sends bytes as they are; opens the destination first when needed
  /// (a job without a name).
  void Write(std::string_view bytes);
  /// Closes the destination and, for a command, waits for it to end (not
  /// while an exception is on its way: then the command is left to finish).
  void Close();

  const std::string& Setting() const { return setting_; }
  bool IsOpen() const { return fd_ >= 0; }

 private:
  /// Closes without waiting for a command.
  void Abandon();
  /// Closes and reaps without reporting; returns the error number (0 if
  /// none) that a failure to finish would give. A command gets `grace` to
  /// end.
  int Finish(std::chrono::milliseconds grace);
  enum class CommandEnd { Ok, Failed, TimedOut };
  /// Waits at most `grace` for the command to end, else ends it; then reaps
  /// it. Ok: it ended with status 0.
  static CommandEnd ReapCommand(pid_t child, std::chrono::milliseconds grace);

  std::string setting_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  pid_t child_ = -1;
};

}  // namespace qelvor
