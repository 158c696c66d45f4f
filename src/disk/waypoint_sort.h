#pragma once
// The alphabetical order of a state file: an exchange sort on the waypoint
// name. Records with equal names come out in the exchange sort's own order,
// not the file's: a sorted file and its listing show them that way.

#include <array>
#include <string>
#include <vector>

#include "platform/files/dos_files.h"
#include "route/waypoint_files.h"

namespace qelvor {

/// Characters of the name that take part in the order.
inline constexpr std::size_t kSortKeyLength = 25;

/// The name cut to 25 characters and padded with blanks.
using SortKey = std::array<char, kSortKeyLength>;
SortKey SortKeyOf(const std::string& name);

/// Exchange sort by key in character-code order (bytes compared unsigned,
/// so "A" < "a" and a blank before every letter and digit): for each i, each
/// later j whose key is smaller is swapped with i. Equal keys are never
/// swapped with each other directly, yet the order is not stable: P, Q
/// (equal) followed by a smaller R end as R, Q, P. n(n - 1) / 2 comparisons.
void ExchangeSort(std::vector<WaypointTexts>& records);

/// Reads the state's file (data path + state as typed + ".FIL"), sorts it
/// and writes it back with every field text unchanged (StateFileBytes) and
/// every byte from the first Ctrl-Z on after the records. The sorted file
/// takes the old one's place only when it is complete, so a full or
/// write-protected disk (61, 70) leaves the old file as it was. The listing
/// copy no longer matches: listingCopyOf is emptied. A missing file throws
/// 53, an empty one 62, a name DOS refuses 64. Returns the record count.
std::size_t SortStateFile(DosFiles& files, const std::string& dataPath, const std::string& state,
                          std::string& listingCopyOf);

}  // namespace qelvor
