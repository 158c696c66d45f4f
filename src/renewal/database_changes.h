#pragma once
// What a new cycle changes that a pilot acts on: VORs gone or tuned
// elsewhere, airports closed, new, renamed or moved, airport frequencies
// changed; compared between the shipped records the copy was made from and
// the new set, across every state (an airport whose field lies on a
// boundary may change file and is no new airport for it).

#include <map>
#include <string>
#include <vector>

#include "route/waypoint_files.h"

namespace qelvor::renewal {

/// The records of a set of state files, by state ("FL").
using RecordsByState = std::map<std::string, std::vector<WaypointTexts>>;

struct CycleChanges {
  std::vector<std::string> vorsGone;            // "FL VXXX NAME"
  std::vector<std::string> vorFrequencies;      // "FL VXXX NAME 108.2 -> 114.15"
  std::vector<std::string> airportsClosed;      // "FL X99 OLD OCALA"
  std::vector<std::string> airportsNew;         // "FL X98 NEW FIELD"
  std::vector<std::string> airportsRenamed;     // "FL X04 OLD NAME -> NEW NAME"
  std::vector<std::string> airportsMoved;       // "FL X04 NAME 0.4 NM"
  std::vector<std::string> airportFrequencies;  // "FL ORL CTAF 118.7 -> 118.75"
};

/// Moves shorter than this are the FAA's survey, not the pilot's business.
inline constexpr double kMoveWorthTellingNm = 0.1;

/// The changes from `before` to `after`; the facts files give the airport
/// frequencies (CTAF, UNICOM, TWR, GND, ATIS columns), either may be empty.
CycleChanges ChangesBetween(const RecordsByState& before, const RecordsByState& after,
                            const std::string& factsBefore, const std::string& factsAfter);

/// A position of the state files' texts as "28 32.73 N 81 19.98 W".
std::string PositionText(const WaypointTexts& record);

}  // namespace qelvor::renewal
