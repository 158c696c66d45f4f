#pragma once
// Saved flight logs: a text file in the current directory named after the
// first and last waypoint (cut to 8 characters, no extension), one line of
// 17 comma-separated fields per leg:
//
//   waypointCount, ident i, state i, ident i+1, state i+1, legTrueCourse,
//   legDistance, legTime, legFuel, freq i, freq i+1, legMagCourse,
//   cumDistance, cumTime, cumFuel, logTrueAirspeed, groundSpeedText
//
// Numbers in the plain number form (" 152 ", " .38 "), texts bare. A route
// has at most nine legs, so a log has at most nine lines. The reader is a
// plain function of the file's bytes, for every program that reads logs.

#include <cstddef>
#include <optional>
#include <string>

#include "platform/files/dos_files.h"
#include "route/route_tables.h"

namespace qelvor {

/// Lines a saved log holds at most: one per leg.
inline constexpr int kMaxLogLines = 9;

/// Bytes a saved log's text holds at most. A save writes nine lines of 17
/// fields, a typed text being at most 255 characters: under 40,000 bytes.
/// Anything longer is no log, and is refused without reading it all.
inline constexpr std::size_t kMaxLogBytes = 65536;

/// "FIRST-LAST" cut to 8 characters ("KORL-KVR"); "-" for a route without
/// waypoints. The last waypoint is waypoint LegCount(route) + 1.
std::string FlightLogFileName(const RouteTables& route);

/// The bytes of the log of legs 1 to LegCount(route); empty without legs.
std::string FlightLogBytes(const RouteTables& route);

/// Writes the log under FlightLogFileName in the current directory,
/// replacing a file of that name only once the new one is complete. A name
/// that is not one DOS file name (an identifier holding "/", "\", ":", a
/// control character...) throws Failure 64 before anything is written, so a
/// log never lands in another directory. Returns the name.
std::string SaveFlightLog(DosFiles& files, const RouteTables& route);

/// Reads a log's bytes into the route: the stored fields of legs 1 to n and
/// waypoints 1 to n + 1 (n lines), waypointCount = n + 1; every other field
/// keeps its value. Fields are read by the rules of the state files
/// wherever the line ends fall, so a short line borrows from the next and a
/// garbled number reads as 0. A log that ends inside a line, or holds more
/// than nine lines, or whose text (up to a Ctrl-Z) is longer than
/// kMaxLogBytes, throws Failure 62 (a read past the end of the file, as
/// such a file can never have been written by a save); the route is then
/// left as it was. Failure 6 for a number too large for a float.
void ReadFlightLog(std::string bytes, RouteTables& route);

/// ReadFlightLog of the file `name` (53 when missing, 64 for a name DOS
/// refuses). At most kMaxLogBytes + 1 bytes of it are read.
void RetrieveFlightLog(const DosFiles& files, const std::string& name, RouteTables& route);

/// The file a typed answer deletes, or nullopt when it is no delete command.
/// A delete command starts with "DELETE" or "delete" (one case, not mixed).
/// The name is the last 6, 7 or 8 characters of an answer 13, 14 or 15
/// characters long ("DELETE ORL-PBI" deletes ORL-PBI), and the whole answer
/// for any other length.
std::optional<std::string> DeleteTarget(const std::string& typed);

}  // namespace qelvor
