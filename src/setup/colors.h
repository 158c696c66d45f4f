#pragma once
// The colour choices of the setup program, apart from its screens: the
// predefined sets, the rounding of a typed colour and the test the text
// screen makes of a colour pair.

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/configuration.h"

namespace qelvor {

/// The six colour roles in role order: text, background, highlight, menu
/// text, menu background, menu highlight. Colour numbers 0-15, a foreground
/// of 16-31 blinking.
using ColorRoles = std::array<std::int16_t, 6>;

ColorRoles RolesOf(const Configuration& config);
void SetRoles(Configuration& config, const ColorRoles& roles);

/// Window modes the colour menu offers.
inline constexpr std::int16_t kPopUpWindows = 2;
inline constexpr std::int16_t kGrowingWindows = 3;

/// Colour set 1, 2 or 3, or the monochrome set for 4 (any other choice).
ColorRoles ColorSet(int choice);

/// A colour typed on the user colour screen. An empty answer keeps
/// `previous`; otherwise the answer's leading decimal number rounded to the
/// nearest whole number, ties to even (7.5 -> 8, 8.5 -> 8), and 0 when it
/// does not start with a number. No range test here. Throws Failure{6}
/// (overflow) when the value is beyond -32768..32767.
std::int16_t UserColorValue(std::string_view typed, std::int16_t previous);

/// Throws Failure{5} (illegal value) unless the text screen shows the pair:
/// foreground 0-31, background 0-15.
void CheckScreenColors(int foreground, int background);

}  // namespace qelvor
