#pragma once
// qelvor-data: the FAA's NASR download brought into the pilot's database,
// the cycle in place shown, and the shipped database built from the same
// rules.

#include <functional>
#include <ostream>
#include <string>

#include "platform/files/folder_transaction.h"
#include "route/nasr_cycle.h"

namespace qelvor::data {

/// Where the command finds its shipped files: the state boundaries, and the
/// installed database (its state files and SHIPPED.SUM tell, for a data
/// folder without a record of its own, which records were shipped).
struct DataCommandFiles {
  std::string boundaries;     // STATES.POL
  std::string shippedFolder;  // the installed waypoints/; empty for none
  /// The shipped AIRSPACE.TXT, whose special-use areas go with the class
  /// airspace of a download into the data folder's airspace file.
  std::string airspace;
  /// The host folder of the database; unset, the one the working folder's
  /// QELVOR.PRO names.
  std::function<std::string()> dataFolder;
  /// Today's date, for the cycle's standing; unset, TodayUtc.
  std::function<CalendarDate()> today;
  /// The free space of the data folder's file system; unset, the host's.
  FreeSpaceFunction freeSpace;
};

/// Runs the command: 0 on success, 1 after one line on `err` for a
/// refusal or failure, 2 for a usage error. Progress goes to `err`, what it
/// did to `out`.
int RunDataCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                   const DataCommandFiles& files);

/// The report of a build of the shipped files, for the data README.
struct BuiltDatabase;
std::string BuildReport(const BuiltDatabase& database);

}  // namespace qelvor::data
