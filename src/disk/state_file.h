#pragma once
// A state's waypoint file as the disk operations see it: every record as
// its eight field texts, numbers included, exactly as read, so that what is
// copied or rewritten keeps every digit the file had.

#include <string>
#include <vector>

#include "platform/files/dos_files.h"
#include "route/waypoint_files.h"
#include "shell/fields.h"

namespace qelvor {

/// Every record of a state file's bytes (up to the first Ctrl-Z), in file
/// order, each read with ReadWaypointTexts. The first record is read
/// before the end is tested, so no record at all throws Failure 62.
std::vector<WaypointTexts> StateFileRecords(std::string bytes);

/// StateFileRecords of the file; a missing file throws the DOS layer's 53
/// (64 for a name DOS refuses).
std::vector<WaypointTexts> ReadStateFile(const DosFiles& files, const std::string& dosPath);

/// The bytes of a state file holding the records in the given order: the
/// eight texts of a record separated by commas, nothing added, CR LF after
/// each record. A text is bare unless it holds a comma or starts with a
/// blank (a hand-edited file can have either in quotes): that one is put
/// in quotes, so every text reads back as the same fields.
std::string StateFileBytes(const std::vector<WaypointTexts>& records);

}  // namespace qelvor
