#include "flightplan/flight_plan_record.h"

#include <algorithm>
#include <cmath>

#include "shell/numbers.h"

namespace qelvor {
namespace {

constexpr float kMostWaypoints = 10;

// waypointCount as a waypoint number: nearest whole number, held to 0..10.
int LastWaypoint(const RouteTables& route) {
  const float count = std::nearbyint(route.waypointCount);
  if (!(count > 0.0f)) return 0;  // also catches NaN
  return static_cast<int>(std::min(count, kMostWaypoints));
}

}  // namespace

void RefreshRouteFields(FlightPlanRecord& plan, const RouteTables& route) {
  const int last = LastWaypoint(route);
  plan.trueAirspeed = numbers::NumberToText(route.logTrueAirspeed);
  plan.departurePoint = route.waypointIdent[1];
  plan.destination = route.waypointIdent[static_cast<std::size_t>(last)];
  plan.route = route.waypointIdent[1];
  for (int i = 2; i <= last; ++i) plan.route += " TO " + route.waypointIdent[static_cast<std::size_t>(i)];
}

std::string FullAddress(const FlightPlanDefaults& defaults) {
  return defaults.streetAddress + " " + defaults.city + " " + defaults.state;
}

}  // namespace qelvor
