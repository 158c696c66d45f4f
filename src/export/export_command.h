#pragma once
// The command line of qelvor-export, apart from main() so the tests run it.

#include <ostream>

namespace qelvor::exporting {

/// What runs the navigation log (qelvor-export --navlog ...) with the whole
/// command line and answers its exit status. The program starts it in a
/// companion of its own, so that the text formats never load the PDF
/// libraries; the tests run it in the same process.
using NavlogRun = int (*)(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

/// True when the command line asks for the navigation log.
bool WantsNavlog(int argc, const char* const* argv);

/// qelvor-export [--gpx | --fpl] [-o FILE] LOG. Returns the exit status:
/// 0 written, 1 a failure (one line on `err`), 2 a usage error. With
/// --navlog anywhere on the line, whatever `navlog` answers.
int RunExportCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                     NavlogRun navlog);

}  // namespace qelvor::exporting
