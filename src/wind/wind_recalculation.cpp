#include "wind/wind_recalculation.h"

#include "route/airspeed_screen.h"  // SetGroundSpeedText, the log's own rule for "GS - "
#include "route/leg_computation.h"
#include "shell/line_entry.h"
#include "shell/numbers.h"
#include "shell/windows.h"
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
  shell.MenuHighlightColors();
  OpenConfiguredWindow(shell, 8, 10, 72, 21);
  shell.WriteAt(11, 12, "Make Groundspeed entries in KNOTS");
  shell.MenuTextColors();
  // 47 characters each: the current values start at column 57, the
  // answers at 58.
  shell.WriteAt(13, 10, "Enter Groundspeed Desired for Log Recalc      |");
  shell.WriteAt(15, 10, "Enter Fuel Consumption per hour: GALS only    |" +
                            numbers::PlainNumber(route.logFuelPerHour));
  shell.WriteAt(17, 10, "Enter your Time Allowance for Climbout in Min |" +
                            numbers::PlainNumber(route.logClimbMinutes));
  shell.MenuHighlightColors();
  shell.WriteAt(19, 12, "Climbout will be reflected in Leg One");

  screen.Locate(13, 58);
  const float groundSpeed = EnterNumber(shell);
  screen.Locate(15, 58);
  const float fuelPerHour = EnterNumber(shell);
  screen.Locate(17, 58);
  const float climbMinutes = EnterNumber(shell);
  shell.TextColors();
  RecalculateForGroundSpeed(route, groundSpeed, fuelPerHour, climbMinutes);
  return WindStep::FlightLogReport;
}

}  // namespace qelvor
