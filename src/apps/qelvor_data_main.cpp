// qelvor-data: the FAA's NASR download into the pilot's waypoint database.

#include <iostream>

#include "data/data_command.h"
#include "install/shipped_files.h"
#include "platform/files/host_io.h"

int main(int argc, char** argv) {
  using qelvor::install::ShippedFile;
  std::ios::sync_with_stdio(false);
  qelvor::LetWritesFailAtFileSizeLimit();
  qelvor::data::DataCommandFiles files;
  files.boundaries =
      qelvor::install::ShippedFileUnlessSet("QELVOR_BOUNDARIES", "boundaries/STATES.POL", QELVOR_BOUNDARIES_FILE);
  files.shippedFolder = ShippedFile("waypoints", QELVOR_SHIPPED_DATABASE);
  files.airspace = ShippedFile("map/AIRSPACE.TXT", QELVOR_AIRSPACE_FILE);
  return qelvor::data::RunDataCommand(argc, argv, std::cout, std::cerr, files);
}
