#pragma once
// The class airspace of a NASR download (its Class_Airspace shapefile)
// into the data folder's airspace file, by the rules the shipped
// data/map/AIRSPACE.TXT is made with: Class B, C and D only (Class E is
// left out), one area per shelf or sector outline with its holes, each
// ring thinned so that no source point lies more than 0.05 NM from what is
// kept, limits in feet above MSL, the ground (AGL) or at the surface. The
// special-use areas, which the shapefile does not hold, stay those of the
// shipped file, each part under a CYCLE line of its own.

#include <ostream>
#include <string>
#include <string_view>

#include "data/nasr_download.h"

namespace qelvor::data {

/// The airspace file of the shapefile's class airspace, of NASR cycle
/// `cycle` ("2026-10-29"), and the special-use areas of `shippedAirspace`
/// (the text of the shipped AIRSPACE.TXT) under its own CYCLE line; the
/// last line counts the areas. Throws std::runtime_error, one line naming
/// the shape and its value: a shapefile that cannot be read, a limit that
/// is no height ("-9998" as a ceiling is the floor of the airspace above),
/// a point off the earth; or a shipped file that is cut short.
std::string ClassAirspaceText(const ShapefileBytes& shapes, const std::string& cycle,
                              std::string_view shippedAirspace);

/// For the import of the download at `path`: the data folder's airspace
/// file from its Class_Airspace shapefile and the shipped file at
/// `shippedAirspacePath`, with a line on `progress` saying how many areas;
/// empty when the download holds no such shapefile (the airspace in place
/// stays).
std::string ClassAirspaceOfDownload(const std::string& path, const std::string& cycle,
                                    const std::string& shippedAirspacePath, std::ostream& progress);

}  // namespace qelvor::data
