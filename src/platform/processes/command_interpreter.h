#pragma once
// The operating system's command interpreter: run a companion program by its
// name and wait, or hand the user an interactive shell until EXIT.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvor {

class CommandInterpreter {
 public:
  virtual ~CommandInterpreter() = default;
  /// Runs the command and waits for its end. A command that cannot be found
  /// makes the interpreter print its own message and return.
  virtual void Run(std::string_view command) = 0;
  /// An interactive shell; returns when the user leaves it.
  virtual void InteractiveShell() = 0;
  /// The DOS drive and directory ("D:\PLAN") the companion of the last Run
  /// said it left current; nothing when it said none. On the PC that change
  /// reached the caller by itself.
  virtual std::optional<std::string> LastReportedDirectory() const { return std::nullopt; }
};

/// Records what it was asked to run (tests).
class RecordingInterpreter : public CommandInterpreter {
 public:
  void Run(std::string_view command) override { commands.emplace_back(command); }
  void InteractiveShell() override { commands.emplace_back("<shell>"); }
  std::vector<std::string> commands;
};

}  // namespace qelvor
