// qelvor-export: a saved flight log as GPX 1.1, as a flight-plan file for
// panel GPS units or as the ICAO flight-plan message, on standard output or
// into a file. The navigation log (--navlog) is drawn by its companion
// qelvor-navlog, kept beside this program: only it loads the PDF libraries.

#include <iostream>

#include "export/export_command.h"
#include "install/shipped_files.h"
#include "platform/files/host_io.h"

int main(int argc, char** argv) {
  // Under a file-size limit a write then fails with EFBIG, which the export
  // reports in its one line, instead of ending the process with no word.
  qelvor::LetWritesFailAtFileSizeLimit();
  return qelvor::exporting::RunExportCommand(
      argc, argv, std::cout, std::cerr, [](int, const char* const* args, std::ostream&, std::ostream& err) {
        return qelvor::install::StartCompanion("qelvor-export", "the navigation log", "qelvor-navlog", args, err);
      });
}
