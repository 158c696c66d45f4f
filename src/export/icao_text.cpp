#include "export/icao_text.h"

#include <cstdio>

#include "export/export_error.h"

namespace qelvor::exporting {

using namespace icao;

namespace icao {

std::string Hhmm(long minutes) {
  char text[32];
  std::snprintf(text, sizeof text, "%02ld%02ld", minutes / 60 % 100, minutes % 60);
  return text;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) words.emplace_back(text.substr(i, end - i));
    i = end + 1;
  }
  return words;
}

}  // namespace icao

std::string IcaoPlainWords(std::string_view text) {
  std::string out;
  for (char c : Upper(text)) {
    if (IsAlnum(c)) {
      out += c;
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string IcaoFreeText(const std::string& text, const std::string& name) {
  const std::string words = Upper(Trimmed(text));
  for (char c : words)
    if (!IsAlnum(c) && c != ' ')
      throw ExportError(name + ": " + Quoted(std::string(1, c)) +
                        " cannot stand in the message; letters, digits and blanks only");
  if (words.size() > kIcaoFreeTextLimit)
    throw ExportError(name + " has " + std::to_string(words.size()) +
                      " characters; the message takes at most " +
                      std::to_string(kIcaoFreeTextLimit));
  return words;
}

}  // namespace qelvor::exporting
