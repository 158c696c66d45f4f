#pragma once
// The FAA's NASR download as a pilot has it: the 28-day subscription zip,
// the CSV zip inside it, or a folder of the extracted CSV files.

#include <ostream>
#include <string>

#include "data/nasr_database.h"

namespace qelvor::data {

/// The tables of the download at `path`. A zip is read in memory, a CSV zip
/// inside a subscription zip too. Each table read gives a line on
/// `progress` with its row count. Throws std::runtime_error, one line
/// naming the path: not a folder or zip, a damaged zip, a table missing
/// ("... has no NAV_BASE.csv").
NasrTables ReadNasrDownload(const std::string& path, std::ostream& progress);

}  // namespace qelvor::data
