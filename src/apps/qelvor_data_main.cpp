// qelvor-data: the FAA's NASR download into the pilot's waypoint database.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "data/data_command.h"
#include "platform/files/host_io.h"

namespace {

// A shipped file: the installed share folder beside the program
// (lib/qelvor/ -> share/qelvor/), else the source tree's.
std::string Shipped(const char* relative, const char* sourceFile) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const auto installed = self.parent_path().parent_path().parent_path() / "share/qelvor" / relative;
    if (std::filesystem::exists(installed, error)) return installed.string();
  }
  return sourceFile;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  qelvor::LetWritesFailAtFileSizeLimit();
  qelvor::data::DataCommandFiles files;
  // QELVOR_BOUNDARIES names another boundary file.
  const char* boundaries = std::getenv("QELVOR_BOUNDARIES");
  files.boundaries = boundaries != nullptr && *boundaries != '\0'
                         ? boundaries
                         : Shipped("boundaries/STATES.POL", QELVOR_BOUNDARIES_FILE);
  files.shippedFolder = Shipped("waypoints", QELVOR_SHIPPED_DATABASE);
  files.airspace = Shipped("map/AIRSPACE.TXT", QELVOR_AIRSPACE_FILE);
  return qelvor::data::RunDataCommand(argc, argv, std::cout, std::cerr, files);
}
