#pragma once
// The command lines of the suite's command-line tools, read one word at a
// time with the answers every tool gives alike (help, version, a missing
// value, an unknown option), so that each tool says only what its own
// options mean.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace qelvor {

class ToolArguments {
 public:
  /// `tool` names the tool in its messages; `usage` is its --help text.
  ToolArguments(std::string_view tool, std::string_view usage, int argc, const char* const* argv,
                std::ostream& out, std::ostream& err);

  /// The next word; nothing at the end and nothing once the reading has
  /// ended. "--name=value" is the word "--name" with its value attached,
  /// which ValueOf then gives; an option that takes none refuses it
  /// ("<tool>: --name takes no value", status 2). --help or -h (the usage on `out`) and --version (the tool and
  /// its version) end it with status 0.
  std::optional<std::string_view> Next();

  /// The word after `option`, its value. Without one the reading ends
  /// with status 2: "<tool>: <option> needs a value (see <tool> --help)".
  std::optional<std::string_view> ValueOf(std::string_view option);

  /// ValueOf for a file name: an empty word is refused as well, status 2.
  std::optional<std::string_view> PathOf(std::string_view option);

  /// A word that starts with "-" and is not one of the tool's options:
  /// "<tool>: unknown option <word> (see <tool> --help)", status 2.
  void Unknown(std::string_view word);

  /// A usage error of the tool's own: "<tool>: <message>", then the usage;
  /// status 2.
  void Refuse(std::string_view message);

  /// The first operand goes into `slot`; another is refused with
  /// `onlyOne`.
  void TakeOperand(std::string& slot, std::string_view word, std::string_view onlyOne);

  /// The status to return at once, once the reading has ended short.
  std::optional<int> Ended() const { return status_; }

  /// An option rather than an operand; "-" alone is an operand (standard
  /// input or output).
  static bool IsOption(std::string_view word) { return word.starts_with("-") && word != "-"; }

 private:
  std::string tool_;
  std::string_view usage_;
  int argc_;
  const char* const* argv_;
  int next_ = 1;
  std::ostream& out_;
  std::ostream& err_;
  std::optional<int> status_;
  std::optional<std::string_view> attached_;  // the value after "=", not yet taken
  std::string_view attachedTo_;
};

}  // namespace qelvor
