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

#include <cmath>
#include <concepts>
#include <cstddef>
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

/// A position in decimal degrees, north and EAST positive: what is drawn
/// or handed to other programs.
struct GeoPoint {
  double lat = 0;
  double lon = 0;
};

/// Longitude brought into -180 (included) to 180 (excluded).
inline double WrapLongitude(double lon) {
  const double w = std::fmod(std::fmod(lon + 180, 360) + 360, 360) - 180;
  return w == 180 ? -180 : w;
}

/// True when the closed ring of `n` points (the last joins the first), the
/// point `at(i)` giving its i-th as {x, y}, holds (x, y) on the plane of
/// the ring's own coordinates: crossings of a ray towards +x, odd inside.
/// The state boundaries and the airspace take their longitudes into one
/// frame first.
template <typename PointAt>
bool RingHolds(std::size_t n, const PointAt& at, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto [xi, yi] = at(i);
    const auto [xj, yj] = at(j);
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

}  // namespace qelvor
