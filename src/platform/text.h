#pragma once
// The few character rules every reader of the suite's texts shares.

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

}  // namespace qelvor
