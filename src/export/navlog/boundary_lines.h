#pragma once
// The state and coast boundary lines the map draws, read from the file
// tools/map makes (data/map/STATES.TXT): one line per boundary arc of
// longitude latitude pairs, east and north positive; "#" starts a comment
// line.

#include <string>
#include <string_view>
#include <vector>

#include "export/navlog/projection.h"

namespace qelvor::exporting {

using BoundaryLine = std::vector<GeoPoint>;

/// The lines of the file's text. A line with an odd count of numbers or a
/// text that is no number throws ExportError naming the line.
std::vector<BoundaryLine> ParseBoundaryLines(std::string_view text);


/// ParseBoundaryLines of the file; ExportError naming it when it cannot be
/// read.
std::vector<BoundaryLine> ReadBoundaryLines(const std::string& hostPath);

}  // namespace qelvor::exporting
