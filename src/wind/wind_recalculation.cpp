#include "wind/wind_recalculation.h"

#include "route/airspeed_screen.h"  // SetGroundSpeedText and the climb note, as the log has them
#include "route/leg_computation.h"
#include "shell/line_entry.h"
#include "shell/numbers.h"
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

WindStep Recalculation(WindSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  RouteTables& route = session.route;
  shell.HighlightColors();
  screen.Clear();
  float groundSpeed = 0, fuelPerHour = 0, climbMinutes = 0;
  // 47 characters each: the current values start at column 57, the
  // answers at 58.
  const FigureQuestion questions[] = {
      {"Enter Groundspeed Desired for Log Recalc      |", &groundSpeed},
      {"Enter Fuel Consumption per hour: GALS only    |" +
           numbers::PlainNumber(route.logFuelPerHour),
       &fuelPerHour},
      {"Enter your Time Allowance for Climbout in Min |" +
           numbers::PlainNumber(route.logClimbMinutes),
       &climbMinutes}};
  EnterFiguresWindow(shell, "Make Groundspeed entries in KNOTS", questions, kClimbNote);
  shell.TextColors();
  RecalculateForGroundSpeed(route, groundSpeed, fuelPerHour, climbMinutes);
  return WindStep::FlightLogReport;
}

}  // namespace qelvor
