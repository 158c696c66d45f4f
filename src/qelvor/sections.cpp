#include "qelvor/sections.h"

#include "cost/cost_analysis.h"
#include "cost/cost_report.h"
#include "disk/disk_menu.h"
#include "disk/waypoint_listing.h"
#include "flightplan/defaults_screen.h"
#include "flightplan/flight_plan_entry.h"
#include "qelvor/companions.h"
#include "qelvor/main_menu.h"
#include "qelvor/print_menu.h"
#include "route/airspeed_screen.h"
#include "route/flight_log_report.h"
#include "route/waypoint_entry.h"
#include "shell/driver.h"
#include "shell/input.h"
#include "shell/menu_table.h"
#include "weather/weather_screens.h"
#include "wind/wind_entry.h"
#include "wind/wind_table.h"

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

Next PlaceFor(FlightPlanStep step) {
  switch (step) {
    case FlightPlanStep::FlightPlan: return Next::FlightPlan;
    case FlightPlanStep::FlightPlanDefaults: return Next::FlightPlanDefaults;
    case FlightPlanStep::MainMenu: return Next::MainMenuFull;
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

Next PlaceFor(DiskStep step) {
  switch (step) {
    case DiskStep::DiskMenu: return Next::DiskMenu;
    case DiskStep::MainMenuFull: return Next::MainMenuFull;
    case DiskStep::MainMenuWindow: return Next::MainMenuWindow;
    case DiskStep::LogEntryPrompt: return Next::LogEntryPrompt;
    case DiskStep::FlightLogReport: return Next::FlightLogReport;
    case DiskStep::SortDatabase: return Next::SortDatabase;
    case DiskStep::FlightPlanDefaults: return Next::FlightPlanDefaults;
    case DiskStep::SetupProgram: return Next::SetupProgram;
    case DiskStep::CommandShell: return Next::CommandShell;
  }
  return Next::DiskMenu;
}

Next LogEntryReturnPrompt(MainProgram& program) {
  Shell& shell = program.shell;
  BlankRow(shell, 25);
  shell.HighlightColors();
  shell.WriteAt(25, 15, "Press <ENTER> for Log Entry or <ESC> for Main Menu");
  static constexpr MenuItem<Next> kTable[] = {{"\r", kNoPointerArea, Next::ResumeWaypointEntry},
                                              {"\x1b", kNoPointerArea, Next::MainMenuFull}};
  return WaitForChoice<Next>(shell, kTable);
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
    case Next::ListDatabase: return PlaceFor(WaypointListing(program.disk));
    case Next::LogEntryPrompt: return LogEntryReturnPrompt(program);
    case Next::WaypointEntry: return PlaceFor(WaypointEntry(log));
    case Next::ResumeWaypointEntry: return PlaceFor(ResumeWaypointEntry(log));
    case Next::AirspeedScreen: return PlaceFor(AirspeedScreen(log));
    case Next::FlightLogReport: return PlaceFor(FlightLogReport(log));
    case Next::PrintMenu: return PrintMenu(program);
    case Next::WindCorrection: return PlaceFor(WindCorrection(program.windCorrection));
    case Next::Weather: WeatherCalculations(program.shell); return Next::MainMenuFull;
    case Next::FlightPlan: return PlaceFor(FlightPlanEntry(program.flightPlan));
    case Next::CostAnalysis: CostAnalysis(program.costAnalysis); return Next::MainMenuFull;
    case Next::DiskMenu: return PlaceFor(DiskMenu(program.disk));
    case Next::SortDatabase: return PlaceFor(SortDatabase(program.disk));
    case Next::FlightPlanDefaults: return PlaceFor(FlightPlanDefaultsScreen(program.flightPlan));
    case Next::SetupProgram: return RunSetupProgram(program);
    case Next::CommandShell: return RunCommandShell(program);
    case Next::PrintFlightPlan: return PlaceFor(FlightPlanReportScreen(program.flightPlan));
    case Next::PrintWindTable: return PlaceFor(WindTable(program.windCorrection));
    case Next::PrintCostAnalysis: CostReport(program.costAnalysis); return Next::MainMenuFull;
    case Next::Stop: return Next::Stop;
  }
  return Next::MainMenuFull;
}

Next ResumePointFor(SectionKey sectionKey) {
  switch (sectionKey) {
    case SectionKey::FltLog: return Next::FlightLog;
    case SectionKey::FltPlan: return Next::FlightPlan;
    case SectionKey::WindEntry: return Next::WindCorrection;
    case SectionKey::PrintMenu: return Next::PrintMenu;
    case SectionKey::DiskMenu: return Next::DiskMenu;
    case SectionKey::SortDbase: return Next::SortDatabase;
    default: return Next::MainMenuFull;
  }
}

Next RunSections(MainProgram& program, Next first, const std::function<bool(Next)>& until) {
  return RunPlaces<Next>(
      program.shell, first, [&](Next place) { return RunSection(program, place); },
      [&] { return ResumePointFor(program.state.sectionKey); }, until);
}

int RunMainProgram(Platform& platform) {
  MainProgram program(platform);
  RunSections(program, Next::Start);
  return program.configurationMissing ? 1 : 0;
}

}  // namespace qelvor
