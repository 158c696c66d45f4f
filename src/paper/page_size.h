#pragma once
// Paper as PDF pages measure it: points of 1/72 inch, the origin at the top
// left corner of the sheet, x to the right and y down.

#include <optional>
#include <string_view>

namespace qelvor::paper {

struct PageSize {
  double width = 0;   // points
  double height = 0;  // points
};

/// US Letter, 8.5 x 11 inches.
inline constexpr PageSize kLetter{612.0, 792.0};
/// ISO A4, 210 x 297 mm.
inline constexpr PageSize kA4{210.0 / 25.4 * 72.0, 297.0 / 25.4 * 72.0};

/// "letter" or "a4" (any case); nothing for another name.
std::optional<PageSize> PageSizeNamed(std::string_view name);

}  // namespace qelvor::paper
