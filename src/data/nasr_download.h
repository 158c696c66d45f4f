#pragma once
// The FAA's NASR download as a pilot has it: the 28-day subscription zip,
// the CSV zip inside it, or a folder of the extracted CSV files.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "data/nasr_database.h"

namespace qelvor::data {

/// The most a table (or the CSV zip inside a subscription) may inflate to:
/// the FAA's largest is a small part of it.
inline constexpr std::size_t kMaxNasrTableBytes = std::size_t{256} << 20;

/// The tables of the download at `path`. A zip is read from its file as
/// its entries are wanted; a CSV zip inside a subscription zip is read in
/// memory. Each table read gives a line on `progress` with its row count.
/// Throws std::runtime_error, one line naming the path: not a folder or
/// zip (a FIFO, device or socket is refused before anything is read from
/// it, an empty file is named as one), a damaged zip, a table missing
/// ("... has no NAV_BASE.csv"), an entry or file that would hold more
/// than `maxTableBytes` (refused on its header's word, and else once that
/// many bytes have inflated).
NasrTables ReadNasrDownload(const std::string& path, std::ostream& progress,
                            std::size_t maxTableBytes = kMaxNasrTableBytes);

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
