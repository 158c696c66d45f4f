#pragma once
// Text files of the navigation log's data read one line at a time.

#include <string_view>

namespace qelvor::exporting {

/// The first line of `text` without its LF (a CR before it stays), and
/// `text` advanced past it; the last line needs no LF.
inline std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  return line;
}

}  // namespace qelvor::exporting
