#include "weather/weather_formulas.h"

#include <cmath>

#include "platform/failure.h"

namespace qelvor::weather {
namespace {

// An integer step as 16-bit arithmetic forms it: outside the range it is an
// overflow, not a wrapped value.
std::int16_t Checked16(int value) {
  if (value < -32768 || value > 32767) throw Failure{err::kOverflow};
  return static_cast<std::int16_t>(value);
}

// R(x): a step's wide result stored into a whole number, nearest, ties to
// even, straight from the wide value (never through a single first, which
// could move a value just off a half onto it).
std::int16_t R(double x) {
  const double whole = std::nearbyint(x);
  if (!(whole >= -32768.0 && whole <= 32767.0)) throw Failure{err::kOverflow};
  return static_cast<std::int16_t>(whole);
}

// The single-precision constants, carried wide.
constexpr double kPointEight = 0.8f;
constexpr double kMetresPerMile = 1609.35f;
constexpr double kFiveNinths = 0.5555556f;
constexpr double kChillOffset = 10.45f;
constexpr double kNeutralLoss = 506.784f;
constexpr double kLossPerDegree = 12.3f;

}  // namespace

std::int16_t FahrenheitToCelsius(std::int16_t f) {
  return R((Checked16(5 * f) - 160.0) / 9.0);
}

std::int16_t CelsiusToFahrenheit(std::int16_t c) {
  return R(Checked16(9 * c) / 5.0 + 32.0);
}

int HumidityTerm(std::int16_t rh) {
  if (rh > 94) return 0;
  if (rh >= 90) return 2;
  if (rh >= 80) return 4;
  if (rh >= 70) return 6;
  if (rh >= 60) return 10;
  return 14;
}

std::int16_t TemperatureHumidityIndex(std::int16_t rh, std::int16_t t) {
  return R(kPointEight * t + (15 - HumidityTerm(rh)));
}

WindChillSteps WindChill(std::int16_t w, std::int16_t t) {
  WindChillSteps s{};
  s.v = R(w * kMetresPerMile / 3600.0);
  s.d = R(33.0 - Checked16(t - 32) * kFiveNinths);
  if (s.v < 0) throw Failure{err::kIllegalFunctionCall};
  // The square root is a single-precision function.
  const double root = std::sqrt(static_cast<float>(s.v));
  s.h = R((10.0 * root - s.v + kChillOffset) * s.d);
  s.x = R(s.h - kNeutralLoss);
  s.result = s.x < 0 ? t : R(50.0 - s.x / kLossPerDegree);
  return s;
}

}  // namespace qelvor::weather
