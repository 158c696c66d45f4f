#include "shell/sections.h"

#include "route/airspeed_screen.h"
#include "route/flight_log_report.h"
#include "route/waypoint_entry.h"
#include "shell/companions.h"
#include "shell/input.h"
#include "shell/main_menu.h"
#include "shell/print_menu.h"

namespace qelvor {

Next LogEntryReturnPrompt(MainProgram& program) {
  Shell& shell = program.shell;
  BlankRow(shell, 25);
  shell.HighlightColors();
  shell.WriteAt(25, 15, "Press <ENTER> for Log Entry or <ESC> for Main Menu");
  for (;;) {
    WaitKey(shell);
    if (IsEnter(shell.input.key)) return Next::ResumeWaypointEntry;
    if (IsEsc(shell.input.key)) return Next::MainMenuFull;
    shell.console().Beep();
  }
}

Next RunSection(MainProgram& program, Next place) {
  switch (place) {
    case Next::Start: return StartMainProgram(program);
    case Next::MainMenuFull: return MainMenu(program, true);
    case Next::MainMenuWindow: return MainMenu(program, false);
    case Next::FlightLog: return FlightLogChoice(program);
    case Next::WeightBalance: return RunWeightAndBalance(program);
    case Next::ExitQuestion: return ExitQuestion(program);
    case Next::NotAvailable:
      ShowNotAvailable(program.shell);
      return Next::MainMenuFull;
    case Next::LogEntryPrompt: return LogEntryReturnPrompt(program);
    case Next::WaypointEntry: return WaypointEntry(program);
    case Next::ResumeWaypointEntry: return ResumeWaypointEntry(program);
    case Next::AirspeedScreen: return AirspeedScreen(program);
    case Next::FlightLogReport: return FlightLogReport(program);
    case Next::PrintMenu: return PrintMenu(program);
    case Next::DiskMenu:
      // Sections still to come answer like the original's missing ones.
      ShowNotAvailable(program.shell);
      return Next::MainMenuFull;
    case Next::Stop: return Next::Stop;
  }
  return Next::MainMenuFull;
}

}  // namespace qelvor
