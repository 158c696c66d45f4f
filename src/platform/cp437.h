#pragma once
// Code page 437, the character set of the PC text screen and of the files.

#include <cstdint>
#include <string>
#include <string_view>

namespace qelvor {

char32_t Cp437ToUnicode(std::uint8_t byte);
/// The code-page-437 byte for a Unicode code point, or -1 if it has none.
int UnicodeToCp437(char32_t codePoint);
std::string Cp437ToUtf8(std::string_view bytes);
/// Characters without a code-page-437 form become "?".
std::string Utf8ToCp437(std::string_view text);

}  // namespace qelvor
