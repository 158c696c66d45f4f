#pragma once
// The flight log recalculated for one ground speed chosen by the pilot in
// place of the true airspeed: times, fuel and totals of every leg.

#include "route/route_tables.h"

namespace qelvor {

/// recalcGroundSpeed = groundSpeed (kt); logFuelPerHour and logClimbMinutes
/// take the typed values unless those are 0 (the current ones stay); then
/// the log's times, fuel, totals and magnetic courses at that speed for
/// every leg (distances and courses as they stand), the true airspeed
/// restored and the "GS - " text set. A ground speed of 0 with legs throws
/// Failure{err::kDivisionByZero}, a ground speed beyond
/// kLargestWholeFigure or a figure beyond the float range
/// Failure{err::kOverflow}; on a Failure the route is left as it was.
void RecalculateForGroundSpeed(RouteTables& route, float groundSpeed, float fuelPerHour,
                               float climbMinutes);

}  // namespace qelvor
