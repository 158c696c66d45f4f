#pragma once
// Waypoint entry: the route asked one waypoint at a time, each looked up in
// its state's file or typed in by hand; the same loop replays a reversed
// route for the return trip.

#include "route/flight_log_session.h"

namespace qelvor {

/// The entry loop, going on at route.waypointCount. Returns
/// FlightLogStep::AirspeedScreen when the route is complete (empty identifier, "D",
/// or past waypointLimit) with waypointCount still the number being asked;
/// FlightLogStep::MainMenu for "Q" (and when no flight log was started);
/// FlightLogStep::ListDatabase for "L"; FlightLogStep::ResumeWaypointEntry when a manual
/// entry was abandoned. A waypoint opposite the one before it on the globe
/// is refused on the screen and the same number asked again. A state file
/// that cannot be read throws Failure.
FlightLogStep WaypointEntry(FlightLogSession& session);

/// The entry list, then the loop at the same waypoint number.
FlightLogStep ResumeWaypointEntry(FlightLogSession& session);

/// The cleared screen with the hint line on row 25 and, from row 2, one
/// line (and a blank one) per waypoint 1 to waypointCount.
void ShowEntryList(FlightLogSession& session);

}  // namespace qelvor
