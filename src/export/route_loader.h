#pragma once
// A saved flight log turned into a route with positions: the log holds
// identifiers, states and leg figures; each position is looked up in the
// waypoint database as the main program finds it.

#include <stdexcept>
#include <string>

#include "export/route_export.h"
#include "platform/dos_files.h"

namespace qelvor::exporting {

/// One clear sentence for the user, naming the cause.
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads the log `logName` (a DOS name in the current directory) and looks
/// every waypoint up in the database under `dataPath`. Throws ExportError
/// for a missing log, an empty one, a line with fewer than 17 fields, a
/// waypoint not in the database (naming it and its state), a state file or
/// drive that cannot be read.
ExportRoute LoadRoute(const DosFiles& files, const std::string& dataPath,
                      const std::string& logName);

/// The data path of QELVOR.PRO in the current directory; ExportError when
/// the file is missing or unreadable.
std::string DataPathFromConfiguration(DosFiles& files);

}  // namespace qelvor::exporting
