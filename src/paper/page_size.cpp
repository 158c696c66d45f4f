#include "paper/page_size.h"

#include <cctype>
#include <string>

namespace qelvor::paper {

std::optional<PageSize> PageSizeNamed(std::string_view name) {
  std::string lower;
  for (const char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "letter") return kLetter;
  if (lower == "a4") return kA4;
  return std::nullopt;
}

}  // namespace qelvor::paper
