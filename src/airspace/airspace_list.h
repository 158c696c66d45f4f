#pragma once
// "Airspace along the route": for each leg, in the order flown, the areas
// its great circle enters or starts or ends in, with their limits as
// charted, what each kind asks of the pilot and, with a cruise altitude,
// where that altitude lies against the limits. Worked out as texts; the
// navigation log sets them on pages of their own.

#include <optional>
#include <string>
#include <vector>

#include "airspace/airspace_data.h"
#include "airspace/airspace_geometry.h"

namespace qelvor {

/// A point of the route as the list names it: "ORL VORTAC" for a VOR.
struct RoutePoint {
  std::string label;
  GeoPoint position;
};

/// The flight's path up and down, against which the areas are set: the
/// climb from the departure's elevation to the cruise altitude and the
/// descent from it to the destination's, each at kClimbAndDescentFpm at
/// `speedKt` along the route, the cruise between them (feet MSL).
struct VerticalPath {
  int cruiseFt = 0;
  double departureElevationFt = 0;
  double destinationElevationFt = 0;
  double speedKt = 0;
};

/// "Class B", "Restricted", "MOA" ...
std::string KindText(AirspaceKind kind);
/// What the kind asks of a VFR pilot: "ATC clearance required" ...
std::string KindAsks(AirspaceKind kind);
/// The limits as a chart gives them: "SFC-2500 MSL", "700 AGL-7000 MSL".
std::string LimitsText(const Airspace& area);
/// Where altitudeFt (MSL) lies against the area's limits: "3500 MSL:
/// inside", "... below the floor", "... above the ceiling", or what cannot
/// be told here (a floor above the ground, whose height is not known).
std::string AltitudeText(const Airspace& area, int altitudeFt);

/// The rate the list takes for the climb and the descent, feet per minute:
/// slower than most aircraft climb, so that no area climbed through is
/// left out.
inline constexpr double kClimbAndDescentFpm = 500;

struct AirspaceShelf {
  std::string limits;    // "SFC-7000 MSL"
  std::string altitude;  // empty without an altitude
};

/// One airspace on a leg: an area, or every shelf of a Class B or C of
/// one name that the leg enters, in the order entered.
struct AirspaceEntry {
  std::string kind, name, asks;
  std::vector<AirspaceShelf> shelves;
  std::string schedule;  // empty when the data has none
};

struct LegAirspace {
  std::string from, to;
  std::vector<AirspaceEntry> entries;  // in the order the leg enters them
};

struct AirspaceList {
  std::string header;  // "Airspace: NASR cycle ... check NOTAMs."
  std::vector<LegAirspace> legs;
};

/// The list for the route's legs (consecutive points), from `data`
/// through `index`. With a path, each shelf says where the cruise altitude
/// lies against it; a shelf the path passes through while climbing or
/// descending, where the cruise altitude is not inside it, says "inside on
/// climb-out" or "inside on descent" and what it asks. An area holding the
/// departure or the destination is one of those: the path starts and ends
/// on the ground.
AirspaceList ListAirspace(const std::vector<RoutePoint>& points, const AirspaceData& data,
                          const AirspaceIndex& index, std::optional<VerticalPath> path);

}  // namespace qelvor
