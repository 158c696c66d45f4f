#include "route/waypoint_entry.h"

#include <optional>
#include <string>

#include "platform/files/dos_names.h"
#include "platform/failure.h"
#include "route/earth.h"
#include "route/great_circle.h"
#include "route/manual_entry.h"
#include "route/waypoint_files.h"
#include "shell/line_entry.h"
#include "shell/numbers.h"

namespace qelvor {
namespace {

// The runtime's "Subscript out of range": a count no entry could have made.
constexpr int kSubscriptOutOfRange = 9;

// A waypoint number from the route's counters. The loop asks for at most
// ten, and the leg computation reaches one slot past the last.
int WaypointNumber(float count) {
  const int n = numbers::RoundToInt16(count);
  if (n < 1 || n > kRouteSlots - 2) throw Failure{kSubscriptOutOfRange};
  return n;
}

void WriteNumberLine(Shell& shell, int n) {
  Screen& screen = shell.screen();
  shell.HighlightColors();
  screen.Locate(screen.CursorRow(), 2);
  screen.PrintLine("       WAYPOINT #" + numbers::PlainNumber(static_cast<float>(n)));
}

// Asks for identifier and state. Returns where to go when the identifier
// ends the entry, nothing when there is a waypoint to look up.
std::optional<FlightLogStep> AskForWaypoint(FlightLogSession& session, int n) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  RouteTables& route = session.route;
  WriteNumberLine(shell, n);
  shell.TextColors();
  screen.Print("    WAYPOINT INDENTIFIER          | ");
  shell.HighlightColors();
  route.waypointIdent[n] = EnterText(shell);
  shell.TextColors();
  route.waypointIdent[n] = ToUpperDos(route.waypointIdent[n]);
  const std::string& ident = route.waypointIdent[n];
  if (ident.empty() || ident == "D") return FlightLogStep::AirspeedScreen;
  if (ident == "Q") return FlightLogStep::MainMenu;
  if (ident == "L") return FlightLogStep::ListDatabase;

  if (n == 1) {
    screen.Print("        WAYPOINT STATE            | ");
    shell.HighlightColors();
    route.currentState = EnterText(shell);
  } else {
    // The default stands where the answer goes; typing writes over it.
    screen.Print("  WAYPOINT STATE <ENTER> if same  | " + ToUpperDos(route.currentState) + " ");
    shell.HighlightColors();
    screen.Locate(screen.CursorRow(), 37);
    std::string answer = EnterText(shell);
    if (!answer.empty()) route.currentState = std::move(answer);
  }
  return std::nullopt;
}

// The return trip: waypoint n of the way back is waypoint returnCount + 1 - n
// of the way out, shown as if it had been typed.
void ReplayReturnWaypoint(FlightLogSession& session, int n) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  RouteTables& route = session.route;
  route.recalcGroundSpeed = 0;
  const int from = WaypointNumber(route.returnCount + 1.0f - static_cast<float>(n));
  route.waypointIdent[n] = route.returnIdent[from];
  route.waypointState[n] = route.returnState[from];
  route.currentState = ToUpperDos(route.waypointState[n]);
  WriteNumberLine(shell, n);
  shell.TextColors();
  screen.Print("    WAYPOINT INDENTIFIER          | ");
  shell.HighlightColors();
  screen.PrintLine(route.waypointIdent[n]);
  shell.TextColors();
  screen.Print("        WAYPOINT STATE            | ");
  shell.HighlightColors();
  screen.PrintLine(route.waypointState[n]);
}

// Looks waypoint n up in the current state's file; one not found goes to
// the manual form. False when that form was abandoned. A waypoint typed as
// the chart's ICAO identifier (KTEB) is found under the database's (TEB)
// and goes on under that one, as if it had been typed.
bool TakeWaypoint(FlightLogSession& session, int n) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  RouteTables& route = session.route;
  route.waypointState[n] = route.currentState;
  const std::optional<WaypointRecord> record = FindWaypoint(
      session.shell.io.files, session.dataPath, route.waypointIdent[n], route.currentState);
  if (!record) return EnterWaypointByHand(session, n);
  route.waypointIdent[n] = record->ident;

  shell.HighlightColors();
  shell.console().Tone(2000, 3);
  shell.console().Tone(500, 3);
  screen.Locate(screen.CursorRow(), 46);
  screen.PrintLine("  [  " + record->name + "  ] ");
  route.waypointName = record->name;
  route.waypointVar[n] = record->variation;
  route.waypointFreq[n] = record->frequency;
  route.waypointLat[n] = DecimalDegrees(record->latDeg, record->latMin);
  route.waypointLon[n] = DecimalDegrees(record->lonDeg, record->lonMin);
  return true;
}

// True when waypoint n stands opposite waypoint n - 1 on the globe (off
// the poles): the leg between them has no course.
bool OppositeToPrevious(const RouteTables& route, int n) {
  return n > 1 && Antipodes(route.waypointLat[n - 1], route.waypointLon[n - 1],
                            route.waypointLat[n], route.waypointLon[n]);
}

// Refused before the speeds are asked, naming the leg, rather than as a
// division by zero after them.
void RefuseOppositeWaypoint(FlightLogSession& session, int n) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  const RouteTables& route = session.route;
  shell.console().Beep();
  shell.HighlightColors();
  const std::string line = "  No course from " + route.waypointIdent[n - 1] + " to " +
                           route.waypointIdent[n] + ": they are opposite points of the globe";
  screen.Locate(screen.CursorRow(), 1);
  screen.PrintLine(line.substr(0, kScreenColumns - 1));
}

}  // namespace

FlightLogStep WaypointEntry(FlightLogSession& session) {
  RouteTables& route = session.route;
  for (;;) {
    session.shell.HighlightColors();
    if (route.waypointCount > route.waypointLimit) return FlightLogStep::AirspeedScreen;
    // Reached from the listing's prompt before any flight log was started.
    if (route.waypointCount == 0) return FlightLogStep::MainMenu;
    const int n = WaypointNumber(route.waypointCount);
    if (route.returnTripActive != 0) {
      ReplayReturnWaypoint(session, n);
    } else if (const std::optional<FlightLogStep> leave = AskForWaypoint(session, n)) {
      return *leave;
    }
    if (!TakeWaypoint(session, n)) return FlightLogStep::ResumeWaypointEntry;
    if (OppositeToPrevious(route, n)) {
      RefuseOppositeWaypoint(session, n);
      continue;
    }
    route.waypointCount += 1;
  }
}

FlightLogStep ResumeWaypointEntry(FlightLogSession& session) {
  ShowEntryList(session);
  return FlightLogStep::WaypointEntry;
}

void ShowEntryList(FlightLogSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  const RouteTables& route = session.route;
  screen.Clear();
  shell.HighlightColors();
  shell.WriteAt(25, 2, "<D>= Done, <L>= List Database");
  shell.WriteAt(25, 65, "<Q>= Quit/Abort");
  screen.Locate(2, 1);
  shell.TextColors();
  for (int j = 1; j < kRouteSlots && static_cast<float>(j) <= route.waypointCount; ++j) {
    screen.PrintLine("        WAYPOINT #" + numbers::PlainNumber(static_cast<float>(j)) +
                     "           -->" + route.waypointIdent[j]);
    screen.NewLine();
  }
}

}  // namespace qelvor
