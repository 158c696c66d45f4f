#pragma once
// What the disk operations work on: the shell of the running program, the
// route tables a saved log is written from and read into, and the data
// directory with its listing copy, handed in so that the disk operations
// know no program around them.

#include <string>

#include "route/route_tables.h"
#include "shell/section_key.h"
#include "shell/shell.h"

namespace qelvor {

struct DiskSession {
  Shell& shell;
  RouteTables& route;
  /// Prefix of the waypoint database files and of TEMP.FIL.
  const std::string& dataPath;
  /// The state file ("FL.FIL") the listing copy TEMP.FIL was made of; empty
  /// when there is no valid copy.
  std::string& listingCopyOf;
  /// Which section a failure restarts: the disk menu and the sort set it.
  SectionKey& sectionKey;
};

/// Where a disk operation passes control; the program maps each step to one
/// of its places.
enum class DiskStep {
  DiskMenu,
  MainMenuFull,
  MainMenuWindow,
  LogEntryPrompt,      // the end of every listing
  FlightLogReport,     // a retrieved log
  SortDatabase,        // item 4, also the restart after a failure in the sort
  FlightPlanDefaults,  // item 5
  SetupProgram,        // item 6
  CommandShell,        // item 7
};

}  // namespace qelvor
