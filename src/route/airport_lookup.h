#pragma once
// An airport a pilot names on a command line, by its identifier or by its
// ICAO identifier: the tools find it the same way wherever they ask for
// one (an alternate of the ICAO message or of the navigation log).

#include <optional>
#include <string>
#include <vector>

#include "platform/files/dos_files.h"
#include "route/waypoint_files.h"

namespace qelvor {

struct LocatedAirport {
  std::string state;  // the state file that holds it
  WaypointRecord record;
};

/// `ident` in the state file of `state` as FindWaypoint finds it (KTEB is
/// TEB there); failing that, the airport of the facts file beside the
/// database whose ICAO identifier it is, in whatever state. nullopt when
/// neither holds it. A state file that cannot be read throws as
/// FindWaypoint does; a missing or damaged facts file only leaves out the
/// second step.
std::optional<LocatedAirport> FindAirport(const DosFiles& files, const std::string& dataPath,
                                          const std::string& ident, const std::string& state);

/// The states other than `state` whose airports of the facts file have
/// `ident` as their FAA identifier, in the facts' order: where a pilot
/// who named the wrong state finds it.
std::vector<std::string> OtherStatesWithAirport(const DosFiles& files, const std::string& dataPath,
                                                const std::string& ident, const std::string& state);

}  // namespace qelvor
