#pragma once
// Texts of the page set in lines of a width.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace qelvor::exporting {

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
