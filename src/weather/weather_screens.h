#pragma once
// The weather menu in the menu window and its three calculators:
// Fahrenheit/Celsius both ways, the temperature-humidity index and the wind
// chill. Nothing is kept from one calculation to the next.

#include "shell/shell.h"

namespace qelvor {

/// The weather menu drawn over the current screen, then its loop: menu ->
/// calculator -> closing prompt -> menu; help (records 210) comes back to
/// the menu. Returns when the user leaves for the main menu, which is then
/// shown in its full form (Esc or item 4 at the menu, Esc in the
/// conversion's choice or at a closing prompt). Sets no section key: a failure (error 5 for a wind of -2 mph
/// or lower, error 6 for a temperature whose 16-bit product overflows)
/// resumes where the key set last says.
void WeatherCalculations(Shell& shell);

}  // namespace qelvor
