#include "route/airspeed_screen.h"

#include "route/leg_computation.h"
#include "shell/line_entry.h"
#include "shell/numbers.h"
#include "shell/windows.h"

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
  shell.MenuHighlightColors();
  OpenConfiguredWindow(shell, 8, 10, 72, 21);
  shell.WriteAt(11, 12, "Make Airspeed entries in KNOTS");
  shell.MenuTextColors();
  // 48 characters each, so that every answer starts at column 58.
  shell.WriteAt(13, 10, "Enter True Airspeed for your Aircraft         | ");
  shell.WriteAt(15, 10, "Enter Fuel Consumption per hour: GALS only    | ");
  shell.WriteAt(17, 10, "Enter your Time Allowance for Climbout in Min | ");
  shell.MenuHighlightColors();
  shell.WriteAt(19, 12, "Climbout will be reflected in Leg One");

  screen.Locate(13, 58);
  route.logTrueAirspeed = EnterNumber(shell);
  screen.Locate(15, 58);
  route.logFuelPerHour = EnterNumber(shell);
  screen.Locate(17, 58);
  route.logClimbMinutes = EnterNumber(shell);

  route.enteredTrueAirspeed = route.logTrueAirspeed;
  // From here on the number of waypoints, no longer the one being asked.
  route.waypointCount -= 1.0f;

  shell.TextColors();
  screen.Clear();
  screen.SetColor(shell.config.highlightColor + 16, shell.config.backgroundColor);
  shell.WriteAt(10, 36, "COMPUTING");

  ComputeCoursesAndDistances(route);
  ComputeTimesAndTotals(route);
  SetGroundSpeedText(route);
  return FlightLogStep::FlightLogReport;
}

}  // namespace qelvor
