#pragma once
// A saved flight log turned into a route with positions: the log holds
// identifiers, states and leg figures; each position is looked up in the
// waypoint database as the main program finds it.

#include <string>

#include "export/export_error.h"
#include "export/route_export.h"
#include "platform/files/dos_files.h"
#include "route/route_tables.h"

namespace qelvor::exporting {

/// The saved log `logName` (a DOS name in the current directory) as the
/// disk menu retrieves it: at most nine legs, read by the same reader.
/// Throws ExportError for a missing log, one without a leg, one that is no
/// saved log (it breaks off inside a leg, holds more than nine, or is far
/// longer than any save writes), one that cannot be read.
RouteTables ReadSavedLog(const DosFiles& files, const std::string& logName);

/// The route of a log read by ReadSavedLog, every waypoint looked up in the
/// database under `dataPath`, with the cycles its facts file names and
/// whether they are in force on ToolToday(). Throws ExportError for a waypoint not in the
/// database (naming it and its state), a state file or drive that cannot
/// be read.
ExportRoute RouteOfLog(const DosFiles& files, const std::string& dataPath,
                       const std::string& logName, const RouteTables& log);

/// ReadSavedLog, then RouteOfLog.
ExportRoute LoadRoute(const DosFiles& files, const std::string& dataPath,
                      const std::string& logName);

/// One waypoint looked up as RouteOfLog looks up those of the route.
ExportPoint LocateWaypoint(const DosFiles& files, const std::string& dataPath,
                           const std::string& ident, const std::string& state);

/// An airport the pilot names on the command line (an alternate), found
/// as FindAirport finds it: an identifier of `state`, else an ICAO
/// identifier in whatever state. ExportError when it is not there, naming
/// the states where the facts have that identifier and the option
/// (`stateOption`, "--alternate-state") that picks one.
ExportPoint LocateAirport(const DosFiles& files, const std::string& dataPath,
                          const std::string& ident, const std::string& state,
                          const std::string& stateOption);

/// "NAME is not in FOLDER: advice", FOLDER the host folder the current
/// DOS directory stands for: the pilot's data folder of an installed
/// command is not the shell's current directory, so it is named.
ExportError NotInWorkingFolder(const DosFiles& files, const std::string& name,
                               const std::string& advice);

/// The data path of QELVOR.PRO in the current directory; ExportError when
/// the file is missing or unreadable.
std::string DataPathFromConfiguration(DosFiles& files);

}  // namespace qelvor::exporting
