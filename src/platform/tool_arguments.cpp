#include "platform/tool_arguments.h"

#include "platform/command_line.h"

namespace qelvor {

ToolArguments::ToolArguments(std::string_view tool, std::string_view usage, int argc,
                             const char* const* argv, std::ostream& out, std::ostream& err)
    : tool_(tool), usage_(usage), argc_(argc), argv_(argv), out_(out), err_(err) {}

std::optional<std::string_view> ToolArguments::Next() {
  if (status_ || next_ >= argc_) return std::nullopt;
  const std::string_view word = argv_[next_++];
  if (word == "--help" || word == "-h") {
    out_ << usage_;
    status_ = 0;
    return std::nullopt;
  }
  if (word == "--version") {
    out_ << tool_ << " " << kProgramVersion << "\n";
    status_ = 0;
    return std::nullopt;
  }
  return word;
}

std::optional<std::string_view> ToolArguments::ValueOf(std::string_view option) {
  if (status_) return std::nullopt;
  if (next_ < argc_) return std::string_view(argv_[next_++]);
  err_ << tool_ << ": " << option << " needs a value (see " << tool_ << " --help)\n";
  status_ = 2;
  return std::nullopt;
}

void ToolArguments::Unknown(std::string_view word) {
  err_ << tool_ << ": unknown option " << word << " (see " << tool_ << " --help)\n";
  status_ = 2;
}

void ToolArguments::Refuse(std::string_view message) {
  err_ << tool_ << ": " << message << "\n" << usage_;
  status_ = 2;
}

void ToolArguments::TakeOperand(std::string& slot, std::string_view word,
                                std::string_view onlyOne) {
  if (slot.empty())
    slot = word;
  else
    Refuse(onlyOne);
}

}  // namespace qelvor
