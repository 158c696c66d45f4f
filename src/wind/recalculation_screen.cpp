#include "wind/recalculation_screen.h"

#include "route/leg_computation.h"
#include "shell/line_entry.h"
#include "shell/numbers.h"
#include "wind/wind_recalculation.h"

namespace qelvor {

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
