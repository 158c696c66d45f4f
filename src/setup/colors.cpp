#include "setup/colors.h"

#include "platform/failure.h"
#include "shell/numbers.h"

namespace qelvor {

ColorRoles RolesOf(const Configuration& c) {
  return {c.textColor,     c.backgroundColor,     c.highlightColor,
          c.menuTextColor, c.menuBackgroundColor, c.menuHighlightColor};
}

void SetRoles(Configuration& c, const ColorRoles& r) {
  c.textColor = r[0];
  c.backgroundColor = r[1];
  c.highlightColor = r[2];
  c.menuTextColor = r[3];
  c.menuBackgroundColor = r[4];
  c.menuHighlightColor = r[5];
}

ColorRoles ColorSet(int choice) {
  switch (choice) {
    case 1: return {7, 1, 15, 11, 1, 14};
    case 2: return {11, 1, 15, 15, 0, 14};
    case 3: return {7, 1, 15, 15, 4, 14};
    default: return {7, 0, 15, 7, 0, 15};
  }
}

std::int16_t UserColorValue(std::string_view typed, std::int16_t previous) {
  if (typed.empty()) return previous;
  return numbers::RoundToInt16(numbers::NumericValue(typed));
}

void CheckScreenColors(int foreground, int background) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15)
    throw Failure{err::kIllegalFunctionCall};
}

}  // namespace qelvor
