#pragma once
// All program-wide data of the main program. The Flight Log choice resets it
// with `state = MainState{}`: the type guarantees nothing survives.

#include <string>

#include "cost/cost_session.h"
#include "disk/disk_session.h"
#include "flightplan/flight_plan_record.h"
#include "flightplan/flight_plan_session.h"
#include "platform/platform.h"
#include "route/flight_log_session.h"
#include "route/route_tables.h"
#include "shell/configuration.h"
#include "shell/section_key.h"
#include "shell/shell.h"
#include "wind/wind_session.h"
#include "wind/wind_tables.h"

namespace qelvor {

struct MainState {
  Configuration config;
  std::string dataPath;
  InputState input;
  SectionKey sectionKey = SectionKey::None;
  RouteTables route;
  CostValues cost;
  WindTables wind;
  /// The state whose file the listing copy TEMP.FIL was made of; emptied
  /// when that file changes.
  std::string listingCopyOf;
  FlightPlanRecord flightPlan;
  /// The defaults screen's values, kept for the run.
  FlightPlanDefaults flightPlanDefaults;
};

/// Where a section passes control. Going back to a menu is a return, so the
/// stack never grows with use.
enum class Next {
  Start,
  MainMenuFull,
  MainMenuWindow,
  FlightLog,
  WaypointEntry,        // the entry loop, going on at waypointCount
  ResumeWaypointEntry,  // the entry list first, then the loop
  ListDatabase,         // "L" in waypoint entry
  LogEntryPrompt,       // end of a listing opened from waypoint entry
  AirspeedScreen,
  FlightLogReport,
  PrintMenu,
  WindCorrection,    // main-menu item 2
  Weather,           // main-menu item 3
  FlightPlan,        // main-menu item 5
  CostAnalysis,      // main-menu item 6
  PrintFlightPlan,   // print-menu item 2
  PrintWindTable,    // print-menu item 3
  PrintCostAnalysis, // print-menu item 4
  WeightBalance,
  ExitQuestion,
  DiskMenu,
  SortDatabase,        // disk-menu item 4, and its restart after a failure
  FlightPlanDefaults,  // disk-menu item 5
  SetupProgram,        // disk-menu item 6
  CommandShell,        // disk-menu item 7
  Stop,  // the program ends; the screen stays as it is
};

/// The main program's handle: platform, state, and the shell routines'
/// view of both. The views hold references into `state`, which the Flight
/// Log reset assigns anew but never moves.
struct MainProgram {
  explicit MainProgram(Platform& platform) : io(platform) {}
  MainProgram(const MainProgram&) = delete;
  MainProgram& operator=(const MainProgram&) = delete;

  Platform& io;
  MainState state;
  /// The program stopped because QELVOR.PRO was not there: a failure to
  /// whoever started it (exit status 1), though its screen says why.
  bool configurationMissing = false;
  Shell shell{io, state.config, state.input, ProgramKind::Main};
  FlightLogSession flightLog{shell, state.route, state.dataPath, state.listingCopyOf};
  CostSession costAnalysis{shell, state.route, state.cost};
  FlightPlanSession flightPlan{shell, state.route, state.flightPlan, state.flightPlanDefaults,
                               state.sectionKey};
  DiskSession disk{shell, state.route, state.dataPath, state.listingCopyOf, state.sectionKey};
  WindSession windCorrection{shell, state.route, state.wind, state.sectionKey};
};

/// The main program's place for a flight-log step.
Next PlaceFor(FlightLogStep step);
/// The main program's place for a flight-plan step.
Next PlaceFor(FlightPlanStep step);
/// The main program's place for a disk step.
Next PlaceFor(DiskStep step);
/// The main program's place for a wind-correction step.
Next PlaceFor(WindStep step);

}  // namespace qelvor
