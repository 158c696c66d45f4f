#pragma once
// The few character and line rules every reader of the suite's texts
// shares.

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qelvor {

/// An ASCII digit; the locale never decides what a file's digit is.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// `text` without the characters of `blanks` at its ends.
constexpr std::string_view TrimBlanks(std::string_view text, std::string_view blanks = " ") {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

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

}  // namespace qelvor
