#pragma once
// qelvor-export --navlog: a saved flight log as a kneeboard navigation log
// (PDF), with the fuel the rules ask for and the route on a map.

#include <ostream>

namespace qelvor::exporting {

/// True when the command line asks for the navigation log.
bool WantsNavlog(int argc, const char* const* argv);

/// qelvor-export --navlog [-o FILE] [--flow GPH] [--reserve MIN | --night]
/// [--usable GAL] [--altitude FT] LOG. Returns 0 written, 1 a failure (one line on `err`,
/// nothing written), 2 a usage error.
int RunNavlogCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace qelvor::exporting
