#include "route/airspeed_screen.h"

#include "route/leg_computation.h"
#include "shell/line_entry.h"
#include "shell/numbers.h"

namespace qelvor {

void SetGroundSpeedText(RouteTables& route) {
  if (route.recalcGroundSpeed == 0.0f)
    route.groundSpeedText = "?";
  else if (route.recalcGroundSpeed > 0.0f)
    route.groundSpeedText = numbers::NumberToText(route.recalcGroundSpeed);
}

FlightLogStep AirspeedScreen(FlightLogSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  RouteTables& route = session.route;

  shell.TextColors();
  screen.Clear();
  // 48 characters each, so that every answer starts at column 58.
  const FigureQuestion questions[] = {
      {"Enter True Airspeed for your Aircraft         | ", &route.logTrueAirspeed},
      {"Enter Fuel Consumption per hour: GALS only    | ", &route.logFuelPerHour},
      {"Enter your Time Allowance for Climbout in Min | ", &route.logClimbMinutes}};
  EnterFiguresWindow(shell, "Make Airspeed entries in KNOTS", questions, kClimbNote);

  route.enteredTrueAirspeed = route.logTrueAirspeed;
  // From here on the number of waypoints, no longer the one being asked.
  route.waypointCount -= 1.0f;

  shell.TextColors();
  screen.Clear();
  screen.SetColor(shell.config.highlightColor + 16, shell.config.backgroundColor);
  shell.WriteAt(10, 36, "COMPUTING");
  shell.console().Present();

  ComputeCoursesAndDistances(route);
  ComputeTimesAndTotals(route);
  SetGroundSpeedText(route);
  return FlightLogStep::FlightLogReport;
}

}  // namespace qelvor
