#include "route/waypoint_entry.h"

#include <optional>
#include <string>

#include "platform/dos_names.h"
#include "platform/failure.h"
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
std::optional<Next> AskForWaypoint(MainProgram& program, int n) {
  Shell& shell = program.shell;
  Screen& screen = shell.screen();
  RouteTables& route = program.state.route;
  WriteNumberLine(shell, n);
  shell.TextColors();
  screen.Print("    WAYPOINT INDENTIFIER          | ");
  shell.HighlightColors();
  route.waypointIdent[n] = EnterText(shell);
  shell.TextColors();
  route.waypointIdent[n] = ToUpperDos(route.waypointIdent[n]);
  const std::string& ident = route.waypointIdent[n];
  if (ident.empty() || ident == "D") return Next::AirspeedScreen;
  if (ident == "Q") return Next::MainMenuFull;
  if (ident == "L") return Next::LogEntryPrompt;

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
void ReplayReturnWaypoint(MainProgram& program, int n) {
  Shell& shell = program.shell;
  Screen& screen = shell.screen();
  RouteTables& route = program.state.route;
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
// the manual form. False when that form was abandoned.
bool TakeWaypoint(MainProgram& program, int n) {
  Shell& shell = program.shell;
  Screen& screen = shell.screen();
  RouteTables& route = program.state.route;
  route.waypointState[n] = route.currentState;
  const std::optional<WaypointRecord> record = LookupWaypoint(
      program.io.files, program.state.dataPath, route.waypointIdent[n], route.currentState);
  if (!record) return EnterWaypointByHand(program, n);

  shell.HighlightColors();
  shell.console().Tone(2000, 3);
  shell.console().Tone(500, 3);
  screen.Locate(screen.CursorRow(), 46);
  screen.PrintLine("  [  " + record->name + "  ] ");
  route.waypointName = record->name;
  route.waypointVar[n] = record->variation;
  route.waypointFreq[n] = record->frequency;
  route.waypointLat[n] = record->latDeg + record->latMin / 60.0f;
  route.waypointLon[n] = record->lonDeg + record->lonMin / 60.0f;
  return true;
}

}  // namespace

Next WaypointEntry(MainProgram& program) {
  RouteTables& route = program.state.route;
  for (;;) {
    program.shell.HighlightColors();
    if (route.waypointCount > route.waypointLimit) return Next::AirspeedScreen;
    // Reached from the listing's prompt before any flight log was started.
    if (route.waypointCount == 0) return Next::MainMenuFull;
    const int n = WaypointNumber(route.waypointCount);
    if (route.returnTripActive != 0) {
      ReplayReturnWaypoint(program, n);
    } else if (const std::optional<Next> leave = AskForWaypoint(program, n)) {
      return *leave;
    }
    if (!TakeWaypoint(program, n)) return Next::ResumeWaypointEntry;
    route.waypointCount += 1;
  }
}

Next ResumeWaypointEntry(MainProgram& program) {
  ShowEntryList(program);
  return Next::WaypointEntry;
}

void ShowEntryList(MainProgram& program) {
  Shell& shell = program.shell;
  Screen& screen = shell.screen();
  const RouteTables& route = program.state.route;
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
