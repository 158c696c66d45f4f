// qelvor-export: a saved flight log as GPX 1.1 or as a flight-plan file for
// panel GPS units, on standard output or into a file.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "export/export_command.h"

int main(int argc, char** argv) {
  return qelvor::exporting::RunExportCommand(argc, argv, std::cout, std::cerr);
}
