#include "platform/shown_text.h"

#include <cstdio>

namespace qelvor {
namespace {

void AppendByteEscape(std::string& out, unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  out += text;
}

// The length of the valid UTF-8 sequence at the start of `text`, 0 when it
// starts with none (a stray byte, an overlong form, a surrogate, past
// U+10FFFF or cut short).
std::size_t ValidSequence(std::string_view text) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  std::size_t length = 0;
  char32_t min = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, cp = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, cp = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((at(i) & 0xC0u) != 0x80u) return 0;
    cp = (cp << 6) | (at(i) & 0x3Fu);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  // C1 controls are as invisible as C0 ones.
  if (cp >= 0x80 && cp <= 0x9F) return 0;
  return length;
}

}  // namespace

std::string ShownText(std::string_view given) {
  std::string out;
  out.reserve(given.size());
  while (!given.empty()) {
    const auto byte = static_cast<unsigned char>(given.front());
    if (byte >= 0x20 && byte < 0x7F) {
      out += static_cast<char>(byte);
      given.remove_prefix(1);
      continue;
    }
    if (byte >= 0x80) {
      if (const std::size_t length = ValidSequence(given)) {
        out.append(given.substr(0, length));
        given.remove_prefix(length);
        continue;
      }
      // A valid C1 control is escaped byte by byte like any other.
    }
    switch (byte) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default: AppendByteEscape(out, byte);
    }
    given.remove_prefix(1);
  }
  return out;
}

}  // namespace qelvor
