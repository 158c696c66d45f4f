#pragma once
// The arithmetic of the three weather calculators.
//
// Notation
//   F, C, T   temperatures, whole degrees Fahrenheit / Celsius
//   RH        relative humidity, whole percent
//   W         wind speed, whole miles per hour
//   R(x)      x rounded to the nearest whole number, ties to even
//
// Every input and result is a 16-bit whole number. The products 5 F, 9 C
// and the difference T - 32 are formed in 16-bit arithmetic; the rest of a
// step is floating point carried wider than a single, as the floating-point
// unit does, with single-precision constants (0.8 is 0.800000011920929),
// and each step ends by rounding into a whole number with R. A step whose
// value leaves -32768..32767 throws Failure{err::kOverflow} (error 6): a
// wrapped figure is never shown.

#include <cstdint>

namespace qelvor::weather {

/// C = R((5 F - 160) / 9). F in -6553..6553 (5 F must fit in 16 bits).
std::int16_t FahrenheitToCelsius(std::int16_t f);

/// F = R(9 C / 5 + 32). C in -3640..3640 (9 C must fit in 16 bits).
std::int16_t CelsiusToFahrenheit(std::int16_t c);

/// The humidity term k of the index: RH above 94 -> 0, 90-94 -> 2,
/// 80-89 -> 4, 70-79 -> 6, 60-69 -> 10, anything below 60 -> 14.
int HumidityTerm(std::int16_t rh);

/// Temperature-humidity index R(0.8 T + (15 - k)), T in degrees F. No
/// range check on either input.
std::int16_t TemperatureHumidityIndex(std::int16_t rh, std::int16_t t);

/// The steps of the wind chill, each a whole number.
struct WindChillSteps {
  std::int16_t v;  // R(W x 1609.35 / 3600), wind in metres per second
  std::int16_t d;  // R(33 - (T - 32) x 0.5555556)
  std::int16_t h;  // R((10 sqrt(V) - V + 10.45) x D)
  std::int16_t x;  // R(H - 506.784)
  std::int16_t result;  // T when X is negative, else R(50 - X / 12.3), degrees F
};

/// Wind chill for W mph and T degrees F. A negative V (W of -2 or lower)
/// has no square root: throws Failure{err::kIllegalFunctionCall} (error 5).
WindChillSteps WindChill(std::int16_t w, std::int16_t t);

}  // namespace qelvor::weather
