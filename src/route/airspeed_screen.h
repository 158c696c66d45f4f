#pragma once
// The airspeed window that follows waypoint entry: true airspeed, fuel per
// hour and climb allowance, then the whole leg computation.

#include "route/flight_log_session.h"

namespace qelvor {

/// Asks the three figures (item entry, Enter alone is 0), turns
/// waypointCount from the number being asked for into the number of
/// waypoints, computes every leg under the blinking "COMPUTING" and returns
/// FlightLogStep::FlightLogReport. A true airspeed of 0 with at least one leg throws
/// Failure 11 from the computation: the handler starts the Flight Log over.
FlightLogStep AirspeedScreen(FlightLogSession& session);

}  // namespace qelvor
