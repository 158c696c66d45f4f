#pragma once

// The winds aloft of the wind correction, the headings typed on its heading
// path and, per leg and band, what the wind triangle gave.
//
// Notation
//   band a    altitude band 1..5: surface, 3,000, 6,000, 9,000, 12,000 ft
//   leg i     leg 1..9 of the route tables (waypoint i to i + 1)
//   heading h heading 1..9 of the heading path
//   dir       direction the wind blows from, degrees true, 0..360
//   var       magnetic variation, degrees, west positive (mag = true + var)
//   th, mh    true and magnetic heading to fly, whole degrees 0..360
//   gs        ground speed, whole knots; time in whole minutes
//
// Every number is a float: the headings and ground speeds shown are those of
// single-precision arithmetic step by step. Slot 0 and
// the slots past the route are unused; `tables = WindTables{}` empties
// everything, which only the Flight Log reset does.

#include <array>

namespace qelvor {

inline constexpr int kWindSlots = 11;  // indices 0..10 of the one-index tables
inline constexpr int kWindBands = 5;

using WindNumbers = std::array<float, kWindSlots>;
/// Indexed [leg 0..10][band 0..5].
template <class T>
using WindGrid = std::array<std::array<T, kWindBands + 1>, kWindSlots>;

struct WindTables {
  WindNumbers windDirection{};  // band a: degrees true the wind blows from
  WindNumbers windSpeed{};      // band a: kt
  WindNumbers headingCourse{};  // heading h as typed plus its variation, 0..360
  WindNumbers headingVar{};     // heading h: variation as typed, west positive

  WindGrid<float> windTrueHeading{};  // degrees, whole, 0..360
  WindGrid<float> windMagHeading{};   // degrees, whole, 0..360
  WindGrid<float> windGroundSpeed{};  // kt, whole
  WindGrid<float> windTime{};         // minutes, whole
  /// True where the triangle has no solution for that leg and band (a
  /// crosswind at least as strong as the airspeed, or no ground speed left):
  /// the four figures above are 0 there and the table shows "***".
  WindGrid<bool> windImpossible{};
};

}  // namespace qelvor
