#include "qelvor/sections.h"

#include "route/airspeed_screen.h"
#include "route/flight_log_report.h"
#include "route/waypoint_entry.h"
#include "shell/driver.h"
#include "shell/input.h"
#include "wind/wind_entry.h"
#include "wind/wind_table.h"
#include "qelvor/companions.h"
#include "qelvor/main_menu.h"
#include "qelvor/print_menu.h"

namespace qelvor {

Next PlaceFor(FlightLogStep step) {
  switch (step) {
    case FlightLogStep::WaypointEntry: return Next::WaypointEntry;
    case FlightLogStep::ResumeWaypointEntry: return Next::ResumeWaypointEntry;
    case FlightLogStep::ListDatabase: return Next::ListDatabase;
    case FlightLogStep::AirspeedScreen: return Next::AirspeedScreen;
    case FlightLogStep::FlightLogReport: return Next::FlightLogReport;
    case FlightLogStep::MainMenu: return Next::MainMenuFull;
  }
  return Next::MainMenuFull;
}

Next PlaceFor(WindStep step) {
  switch (step) {
    case WindStep::MainMenu: return Next::MainMenuFull;
    case WindStep::FlightLogReport: return Next::FlightLogReport;
  }
  return Next::MainMenuFull;
}

namespace {

// A section still to be built: the "This selection not available" screen,
// then `back`.
Next NotYetAvailable(MainProgram& program, Next back) {
  ShowNotAvailable(program.shell);
  return back;
}

}  // namespace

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
  FlightLogSession& log = program.flightLog;
  switch (place) {
    case Next::Start: return StartMainProgram(program);
    case Next::MainMenuFull: return MainMenu(program, true);
    case Next::MainMenuWindow: return MainMenu(program, false);
    case Next::FlightLog: return FlightLogChoice(program);
    case Next::WeightBalance: return RunWeightAndBalance(program);
    case Next::ExitQuestion: return ExitQuestion(program);
    case Next::ListDatabase:
      // The listing comes with the disk operations; until then "L" goes
      // straight to the prompt back to the entry.
      return Next::LogEntryPrompt;
    case Next::LogEntryPrompt: return LogEntryReturnPrompt(program);
    case Next::WaypointEntry: return PlaceFor(WaypointEntry(log));
    case Next::ResumeWaypointEntry: return PlaceFor(ResumeWaypointEntry(log));
    case Next::AirspeedScreen: return PlaceFor(AirspeedScreen(log));
    case Next::FlightLogReport: return PlaceFor(FlightLogReport(log));
    case Next::PrintMenu: return PrintMenu(program);
    case Next::WindCorrection: return PlaceFor(WindCorrection(program.windCorrection));
    case Next::Weather: return NotYetAvailable(program, Next::MainMenuFull);
    case Next::FlightPlan: return NotYetAvailable(program, Next::MainMenuFull);
    case Next::CostAnalysis: return NotYetAvailable(program, Next::MainMenuFull);
    case Next::DiskMenu: return NotYetAvailable(program, Next::MainMenuFull);
    case Next::FlightPlanDefaults: return NotYetAvailable(program, Next::DiskMenu);
    case Next::SetupProgram: return RunSetupProgram(program);
    case Next::CommandShell: return RunCommandShell(program);
    case Next::PrintFlightPlan: return NotYetAvailable(program, Next::PrintMenu);
    case Next::PrintWindTable: return PlaceFor(WindTable(program.windCorrection));
    case Next::PrintCostAnalysis: return NotYetAvailable(program, Next::PrintMenu);
    case Next::Stop: return Next::Stop;
  }
  return Next::MainMenuFull;
}

Next ResumePointFor(SectionKey sectionKey) {
  switch (sectionKey) {
    case SectionKey::FltLog: return Next::FlightLog;
    case SectionKey::WindEntry: return Next::WindCorrection;
    case SectionKey::PrintMenu: return Next::PrintMenu;
    case SectionKey::DiskMenu: return Next::DiskMenu;
    default: return Next::MainMenuFull;
  }
}

Next RunSections(MainProgram& program, Next first, const std::function<bool(Next)>& until) {
  return RunPlaces<Next>(
      program.shell, first, [&](Next place) { return RunSection(program, place); },
      [&] { return ResumePointFor(program.state.sectionKey); }, until);
}

void RunMainProgram(Platform& platform) {
  MainProgram program(platform);
  RunSections(program, Next::Start);
}

}  // namespace qelvor
