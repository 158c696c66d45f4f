#pragma once
// The wind-correction table: per leg four lines (times, ground speeds, true
// and magnetic headings) for the five bands, under the line of the winds.
// One body for the screen copy and the printed copy; after it the key loop
// offers the main menu, a hard copy and the recalculation of the log.

#include "route/route_tables.h"
#include "shell/report_channel.h"
#include "shell/shell.h"
#include "wind/wind_session.h"
#include "wind/wind_tables.h"

namespace qelvor {

/// The table on the screen as the tables stand (never recomputed), then
/// its key loop: "P" prints a copy and waits again, "R" runs the
/// recalculation (WindStep::FlightLogReport), Enter or Esc give
/// WindStep::MainMenu, anything else beeps. A printer failure throws the
/// printer's Failure (24, 25, 27, 68).
WindStep WindTable(WindSession& session);

/// The body, from the two blank lines to the blank line after the warning,
/// for legs 1..LegCount(route). `lineCounter` is 1 for the screen and -11
/// for the printer, counted up before every leg; at 5 the "Any Key" line is
/// shown on row 25 and a key awaited: on the screen before legs 4 and 7,
/// on the printer never. A leg and band without a solution shows "***" in
/// its four figures.
void WriteWindTableBody(Shell& shell, ReportChannel& channel, const RouteTables& route,
                        const WindTables& wind, int lineCounter);

}  // namespace qelvor
