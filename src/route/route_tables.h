#pragma once

// The planned route: up to ten waypoints in flying order, the legs between
// them, the aircraft figures they are computed from and the results.
//
// Notation
//   slot      index 0..12 of every table; waypoints and legs count from 1
//   leg i     waypoint i to waypoint i + 1
//   lat       latitude, decimal degrees, north positive
//   lon       longitude, decimal degrees, WEST positive
//   var       magnetic variation, degrees, west positive (mag = true + var)
//   tc, mc    true and magnetic course, whole degrees
//   nm, kt    nautical miles, knots; times in minutes, fuel in gallons
//   cumTime   hours + minutes / 100 (1 h 35 min is 1.35)
//
// Every number is a float: the log's printed figures are those of
// single-precision arithmetic step by step, and a wider type changes some of
// them by one unit where a value lies near a half. Slot 0 of the cumulative
// tables is the starting value 0 of the running sums; slot 0 of the others
// is unused. Slots past the route in use keep what an earlier route left:
// readers stop at LegCount(). `tables = RouteTables{}` empties everything.

#include <array>
#include <cmath>
#include <string>

namespace qelvor {

inline constexpr int kRouteSlots = 13;

using RouteNumbers = std::array<float, kRouteSlots>;
using RouteTexts = std::array<std::string, kRouteSlots>;

struct RouteTables {
  // Waypoint tables (index = waypoint number 1..10).
  RouteTexts waypointIdent{};
  RouteTexts waypointState{};
  RouteNumbers waypointLat{};
  RouteNumbers waypointLon{};
  RouteNumbers waypointVar{};
  RouteTexts waypointVarText{};
  RouteTexts waypointFreq{};
  RouteTexts returnIdent{};
  RouteTexts returnState{};

  // Leg tables (index = leg number 1..9).
  RouteNumbers legDistance{};    // nm, whole
  RouteNumbers legTrueCourse{};  // degrees, whole, 1..360 (north is 360)
  RouteNumbers legMagCourse{};   // degrees, whole, 0..360
  RouteNumbers legTime{};        // minutes; leg 1 carries the climb
  RouteNumbers legFuel{};        // gallons, one decimal
  RouteNumbers cumDistance{};    // nm to the end of leg i
  RouteNumbers cumMinutes{};     // minutes to the end of leg i
  RouteNumbers cumTime{};        // hours.minutes to the end of leg i
  RouteNumbers cumFuel{};        // gallons to the end of leg i

  // During entry the number of the waypoint being asked for; once the route
  // is complete, the number of waypoints.
  float waypointCount = 0;
  float waypointLimit = 0;
  float returnTripActive = 0;  // 1 while entry replays the reversed route
  float returnCount = 0;
  std::string currentState;
  float logTrueAirspeed = 0;  // kt; the ground speed during a recalculation
  float enteredTrueAirspeed = 0;  // kt, as entered
  float logFuelPerHour = 0;       // gallons per hour
  float logClimbMinutes = 0;      // minutes, added to leg 1
  float recalcGroundSpeed = 0;    // kt; 0 when no recalculation applies
  std::string groundSpeedText;    // shown after "GS - "

  // Manual-entry work fields, kept as defaults for the next manual waypoint.
  std::string waypointName;
  std::string latDegText;
  std::string latMinText;
  std::string lonDegText;
  std::string lonMinText;
};

/// Number of legs of a completed route, waypointCount - 1 taken to the
/// nearest whole number and held to 0..9, so that every reader stays inside
/// the tables whatever the count holds.
inline int LegCount(const RouteTables& tables) {
  const float legs = tables.waypointCount - 1.0f;
  if (!(legs > 0.5f)) return 0;  // also catches NaN
  if (legs >= 9.0f) return 9;
  // Ties to even, as every conversion of a number to a whole number.
  return static_cast<int>(std::nearbyint(legs));
}

}  // namespace qelvor
