#pragma once
// A state file of the pilot's database copy renewed from a new cycle of the
// shipped database, keeping every waypoint the pilot saved.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "route/waypoint_files.h"

namespace qelvor {

struct RenewedStateFile {
  std::string bytes;                  // the new file
  std::vector<WaypointTexts> kept;    // the pilot's records carried over, in file order
  /// The new cycle's records that gave way to a pilot's of the same
  /// identifier, each beside the pilot's record that hides it.
  std::vector<std::pair<WaypointTexts, WaypointTexts>> hidden;  // pilot's, the new cycle's
  std::size_t shippedRecords = 0;     // records of the new cycle in it
};

/// The state file a copy becomes when the shipped database moves to a new
/// cycle. A record of the copy is the pilot's when none of `shippedBefore`
/// (the shipped records the copy was made from) nor the new cycle has the
/// same eight texts, so a renewal run twice gives the same file;
/// the pilot's records follow the new cycle's records in the order the copy
/// had them, and a new record whose identifier a pilot's record also has
/// gives way to the pilot's. A copy sorted by name (every name's sort key
/// at or after the one before it, as the disk menu's sort leaves a file)
/// comes out sorted the same way. What followed a Ctrl-Z in the copy stays
/// behind the records. An empty copy or shipped file has no records.
/// Throws Failure 62 for a copy or shipped file that breaks off inside a
/// record.
RenewedStateFile RenewStateFile(const std::vector<WaypointTexts>& shippedBefore,
                                std::string_view copyBytes, std::string_view shippedNowBytes);

}  // namespace qelvor
