#pragma once
// The window that asks for the ground speed the flight log is recalculated
// for, then hands the log to its report.

#include "wind/wind_session.h"

namespace qelvor {

/// The window asking the ground speed, the fuel per hour and the climb
/// allowance (the last two shown as they stand), then
/// RecalculateForGroundSpeed and WindStep::FlightLogReport.
WindStep Recalculation(WindSession& session);

}  // namespace qelvor
