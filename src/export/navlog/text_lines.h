#pragma once
// Text files of the navigation log's data read one line at a time, and
// texts of the page set in lines of a width.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelvor::exporting {

/// The first line of `text` without its LF (a CR before it stays), and
/// `text` advanced past it; the last line needs no LF.
inline std::string_view TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  return line;
}

/// The count of the line that closes a whole file, "END 2480 areas" for
/// `what` "areas"; nullopt for a line of another form. A file that ends
/// without it, or whose count is not what it holds, was cut short.
inline std::optional<std::size_t> EndLineCount(std::string_view line, std::string_view what) {
  if (!line.starts_with("END ")) return std::nullopt;
  line.remove_prefix(4);
  if (line.size() < what.size() + 2 || !line.ends_with(what) || line[line.size() - what.size() - 1] != ' ')
    return std::nullopt;
  line.remove_suffix(what.size() + 1);
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), n);
  if (ec != std::errc{} || end != line.data() + line.size()) return std::nullopt;
  return n;
}

/// Words of `text` in lines of at most `width` characters; a longer word
/// stands alone.
inline std::vector<std::string> WrappedWords(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, blank - at);
    at = blank + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace qelvor::exporting
