#pragma once
// qelvor-data: the FAA's NASR download brought into the pilot's database,
// the cycle in place shown, and the shipped database built from the same
// rules.

#include <functional>
#include <ostream>
#include <string>

namespace qelvor::data {

/// Where the command finds its shipped files: the state boundaries and the
/// fingerprints of the records shipped before the pilot's folder kept a
/// record of its own.
struct DataCommandFiles {
  std::string boundaries;          // STATES.POL
  std::string legacyFingerprints;  // SHIPPED.SUM; empty when there is none
  /// The host folder of the database; unset, the one the working folder's
  /// QELVOR.PRO names.
  std::function<std::string()> dataFolder;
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
