#pragma once
// The command line of qelvor-export, apart from main() so the tests run it.

#include <ostream>

namespace qelvor::exporting {

/// qelvor-export [--gpx | --fpl] [-o FILE] LOG. Returns the exit status:
/// 0 written, 1 a failure (one line on `err`), 2 a usage error.
int RunExportCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace qelvor::exporting
