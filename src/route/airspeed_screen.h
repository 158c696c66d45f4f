#pragma once
// The airspeed window that follows waypoint entry: true airspeed, fuel per
// hour and climb allowance, then the whole leg computation.

#include <string_view>

#include "route/route_tables.h"
#include "route/flight_log_session.h"

namespace qelvor {

/// The note under the figures of the airspeed window and of the wind
/// table's recalculation.
inline constexpr std::string_view kClimbNote = "Climbout will be reflected in Leg One";

/// Asks the three figures (item entry, Enter alone is 0), turns
/// waypointCount from the number being asked for into the number of
/// waypoints, computes every leg under the blinking "COMPUTING" and returns
/// FlightLogStep::FlightLogReport. A true airspeed of 0 with at least one leg throws
/// Failure 11 from the computation: the handler starts the Flight Log over.
FlightLogStep AirspeedScreen(FlightLogSession& session);

/// What the report shows after "GS - ": "?" while recalcGroundSpeed is 0,
/// the recalculation's ground speed (kt) as a plain number without its
/// trailing blank when it is above 0; a negative speed leaves the text as
/// it was.
void SetGroundSpeedText(RouteTables& route);

}  // namespace qelvor
