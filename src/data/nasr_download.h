#pragma once
// The FAA's NASR download as a pilot has it: the 28-day subscription zip,
// the CSV zip inside it, or a folder of the extracted CSV files.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "data/nasr_database.h"

namespace qelvor::data {

/// The tables of the download at `path`. A zip is read in memory, a CSV zip
/// inside a subscription zip too. Each table read gives a line on
/// `progress` with its row count. Throws std::runtime_error, one line
/// naming the path: not a folder or zip, a damaged zip, a table missing
/// ("... has no NAV_BASE.csv").
NasrTables ReadNasrDownload(const std::string& path, std::ostream& progress);

/// A shapefile's three parts as read from the download, and where they
/// were found ("PATH: inner.zip: Class_Airspace.shp").
struct ShapefileBytes {
  std::string shp, shx, dbf;
  std::string where;
};

/// The shapefile `baseName` ("Class_Airspace", any case) anywhere in the
/// download at `path`: in the folder or its subfolders, in the zip, or in
/// a zip inside either. nullopt when the download has none; throws
/// std::runtime_error, one line, for a part missing beside the .shp, a
/// part larger than any shapefile of a cycle, or a damaged zip.
std::optional<ShapefileBytes> FindShapefile(const std::string& path, std::string_view baseName);

}  // namespace qelvor::data
