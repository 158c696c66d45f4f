#include "platform/tool_arguments.h"

#include "platform/command_line.h"
#include "platform/shown_text.h"

namespace qelvor {

ToolArguments::ToolArguments(std::string_view tool, std::string_view usage, int argc,
                             const char* const* argv, std::ostream& out, std::ostream& err)
    : tool_(tool), usage_(usage), argc_(argc), argv_(argv), out_(out), err_(err) {}

std::optional<std::string_view> ToolArguments::Next() {
  if (attached_ && !status_) {
    err_ << tool_ << ": " << ShownText(attachedTo_) << " takes no value (see " << tool_
         << " --help)\n";
    status_ = 2;
  }
  attached_.reset();
  if (status_ || next_ >= argc_) return std::nullopt;
  std::string_view word = argv_[next_++];
  // --option=value is the option and its value in one word.
  if (const std::size_t equals = word.find('=');
      word.starts_with("--") && equals != std::string_view::npos) {
    attached_ = word.substr(equals + 1);
    word = word.substr(0, equals);
    attachedTo_ = word;
  }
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
  if (attached_) {
    const std::string_view value = *attached_;
    attached_.reset();
    return value;
  }
  if (next_ < argc_) return std::string_view(argv_[next_++]);
  err_ << tool_ << ": " << ShownText(option) << " needs a value (see " << tool_ << " --help)\n";
  status_ = 2;
  return std::nullopt;
}

std::optional<std::string_view> ToolArguments::PathOf(std::string_view option) {
  const auto value = ValueOf(option);
  if (!value || !value->empty()) return value;
  err_ << tool_ << ": " << ShownText(option) << " needs a file name; an empty one names none\n";
  status_ = 2;
  return std::nullopt;
}

void ToolArguments::Unknown(std::string_view word) {
  attached_.reset();
  err_ << tool_ << ": unknown option " << ShownText(word) << " (see " << tool_ << " --help)\n";
  status_ = 2;
}

void ToolArguments::Refuse(std::string_view message) {
  err_ << tool_ << ": " << ShownText(message) << "\n" << usage_;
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
