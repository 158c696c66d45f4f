#pragma once
// All program-wide data of the main program. The Flight Log choice resets it
// with `state = MainState{}`: the type guarantees nothing survives.

#include <string>

#include "route/route_tables.h"
#include "shell/configuration.h"
#include "shell/shell.h"

namespace qelvor {

struct MainState {
  Configuration config;
  std::string dataPath;
  InputState input;
  std::string sectionKey;
  RouteTables route;
  /// The state whose file the listing copy TEMP.FIL was made of; emptied
  /// when that file changes.
  std::string listingCopyOf;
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
  LogEntryPrompt,       // end of a listing opened from waypoint entry
  AirspeedScreen,
  FlightLogReport,
  PrintMenu,
  WeightBalance,
  ExitQuestion,
  NotAvailable,
  DiskMenu,
  Stop,  // the program ends; the screen stays as it is
};

/// The main program's handle: platform, state, and the shell routines'
/// view of both.
struct MainProgram {
  explicit MainProgram(Platform& platform) : io(platform) {}
  MainProgram(const MainProgram&) = delete;
  MainProgram& operator=(const MainProgram&) = delete;

  Platform& io;
  MainState state;
  Shell shell{io, state.config, state.input, ProgramKind::Main};
};

}  // namespace qelvor
