#pragma once

// The one sphere and the one sign convention of every position the suite
// works with.
//
// The waypoint tables (the state files, the flight log) hold a position as
// whole degrees and minutes, the minutes carrying the degrees' sign,
// latitude north positive and longitude WEST positive. What is drawn or
// handed to other programs (route files, the ICAO message, the map) works
// in decimal degrees north and EAST positive. The conversions between the
// two are here and nowhere else, so a sign is flipped in one place.

#include <concepts>
#include <numbers>

namespace qelvor {

/// Nautical miles per radian of arc (one minute of arc is very nearly one
/// nautical mile). The flight log's distances are reckoned with exactly
/// this value, and its worked figures depend on it, so every distance and
/// every map scale of the suite uses the same sphere.
inline constexpr double kEarthRadiusNm = 3437.7476;

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

/// Degrees and minutes (minutes with the degrees' sign) as decimal degrees:
/// degrees + minutes / 60, each step rounded in T. The tables work in
/// float, and the flight log's figures come from exactly that rounding;
/// the export asks for double.
template <std::floating_point T>
constexpr T DecimalDegrees(T degrees, T minutes) {
  return degrees + minutes / T{60};
}

/// A longitude of the tables (west positive) as east positive, and back:
/// the same size, the other sign.
template <std::floating_point T>
constexpr T EastPositiveLongitude(T westPositive) {
  return -westPositive;
}
template <std::floating_point T>
constexpr T WestPositiveLongitude(T eastPositive) {
  return -eastPositive;
}

}  // namespace qelvor
