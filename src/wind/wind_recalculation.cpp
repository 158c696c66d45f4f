#include "wind/wind_recalculation.h"

#include "route/leg_computation.h"
#include "wind/wind_triangle.h"

namespace qelvor {

void RecalculateForGroundSpeed(RouteTables& route, float groundSpeed, float fuelPerHour,
                               float climbMinutes) {
  // Worked on a copy: a speed the log cannot be computed for must not
  // leave the tables half recomputed, or the true airspeed replaced.
  RouteTables r = route;
  r.recalcGroundSpeed = WholeFigure(groundSpeed);
  // A climb allowance cannot be set to 0 here, nor the fuel consumption.
  if (fuelPerHour != 0.0f) r.logFuelPerHour = fuelPerHour;
  if (climbMinutes != 0.0f) r.logClimbMinutes = climbMinutes;
  r.enteredTrueAirspeed = r.logTrueAirspeed;
  r.logTrueAirspeed = r.recalcGroundSpeed;
  ComputeTimesAndTotals(r);
  SetGroundSpeedText(r);
  route = r;
}

}  // namespace qelvor
