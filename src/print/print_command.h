#pragma once

#include <istream>
#include <ostream>

#include "platform/clock.h"

namespace qelvor::print {

/// qelvor-print: one print job on `in`, its PDF to a file (-o FILE), a new
/// file in a directory (-d DIR, named by `clock`) or `out`. Returns the
/// exit status: 0 done, 1 the job could not be made into a PDF or written
/// (one line on `err`), 2 a wrong command line.
int RunPrintCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                    std::ostream& err, const Clock& clock);

}  // namespace qelvor::print
