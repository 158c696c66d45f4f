// qelvor-navlog: the navigation log of qelvor-export --navlog, which starts
// this companion with its own command line; a program apart so that the
// other formats of the export need not load the PDF libraries.

#include <iostream>

#include "export/navlog/navlog_command.h"
#include "platform/files/host_io.h"

int main(int argc, char** argv) {
  // A file-size limit is then a failed write, reported in the command's one
  // line, rather than the end of the process with no word.
  qelvor::LetWritesFailAtFileSizeLimit();
  return qelvor::exporting::RunNavlogCommand(argc, argv, std::cout, std::cerr);
}
