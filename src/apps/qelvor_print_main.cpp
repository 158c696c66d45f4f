// qelvor-print: the printer stream of the Qelvor programs, one job on
// standard input, as a PDF of the pages a printer would give.

#include <iostream>

#include "platform/clock.h"
#include "platform/files/host_io.h"
#include "print/print_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // A file-size limit is then a failed write, which the tool reports in its
  // one line, rather than the end of the process with no word.
  qelvor::LetWritesFailAtFileSizeLimit();
  const qelvor::SystemClock clock;
  return qelvor::print::RunPrintCommand(argc, argv, std::cin, std::cout, std::cerr, clock);
}
