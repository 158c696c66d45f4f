// qelvor-export: a saved flight log as GPX 1.1, as a flight-plan file for
// panel GPS units or as the ICAO flight-plan message, on standard output or
// into a file. The navigation log (--navlog) is drawn by its companion
// qelvor-navlog, kept beside this program: only it loads the PDF libraries.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "export/export_command.h"
#include "platform/files/host_io.h"
#include "platform/processes/process_interpreter.h"

namespace {

// The companion takes this process over with the same command line, so
// its output, its messages and its exit status are the command's own.
// Found beside this executable, never on PATH: the user chose this program.
int StartNavlogCompanion(int /*argc*/, const char* const* argv, std::ostream& /*out*/,
                         std::ostream& err) {
  const std::string companion = qelvor::OwnDirectory() + "/qelvor-navlog";
  ::execv(companion.c_str(), const_cast<char* const*>(argv));
  err << "qelvor-export: cannot start the navigation log " << companion << ": "
      << std::strerror(errno) << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file-size limit a write then fails with EFBIG, which the export
  // reports in its one line, instead of ending the process with no word.
  qelvor::LetWritesFailAtFileSizeLimit();
  return qelvor::exporting::RunExportCommand(argc, argv, std::cout, std::cerr,
                                             StartNavlogCompanion);
}
