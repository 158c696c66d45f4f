#pragma once
// The flight-log report: two lines per leg (identifiers, true course,
// distance, time and fuel; frequencies, magnetic course and the running
// totals), an "Actual-" line under each leg, the footer with the speeds and
// the warning. One body for the screen copy and the printed copy; after it
// the key loop offers the main menu, a hard copy and the return trip.

#include "route/route_tables.h"
#include "route/flight_log_session.h"
#include "shell/report_channel.h"

namespace qelvor {

/// Line counter start values: the screen pauses before legs 4 and 7, the
/// printer never.
inline constexpr int kScreenLineCounter = 1;
inline constexpr int kPrinterLineCounter = -11;

/// The report on the screen, then its key loop: "P" prints a copy and waits
/// again, "R" starts the return trip (FlightLogStep::WaypointEntry), Enter or Esc
/// give FlightLogStep::MainMenu, anything else beeps. It shows the tables as
/// they stand and never recomputes: with no legs only the heading, the
/// footer and the warning appear. A printer failure throws the printer's
/// Failure (24, 25, 27, 68).
FlightLogStep FlightLogReport(FlightLogSession& session);

/// The body, from the two blank lines to the blank line after the warning,
/// for legs 1..LegCount(route). `lineCounter` is kScreenLineCounter or
/// kPrinterLineCounter, counted up before every leg; at 5 the "Any Key"
/// line is shown on row 25, a key awaited, and the screen output goes on
/// where it stood. From the screen's start that is before legs 4 and 7;
/// from the printer's, never within nine legs.
void WriteFlightLogBody(Shell& shell, ReportChannel& channel, const RouteTables& route,
                        int lineCounter);

/// The return trip: copies identifiers and states, sets returnTripActive,
/// waypointLimit = the route's waypoint count and waypointCount = 1, clears
/// the screen and returns FlightLogStep::WaypointEntry, which replays the copies in
/// reverse order.
FlightLogStep ReturnTrip(FlightLogSession& session);

}  // namespace qelvor
