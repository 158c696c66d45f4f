#pragma once
// qelvor-export --navlog: a saved flight log as a kneeboard navigation log
// (PDF), with the fuel the rules ask for, the weather and daylight at the
// ends of the flight, and the route on a map.

#include <ostream>

namespace qelvor::exporting {

/// qelvor-export --navlog [-o FILE] [--flow GPH] [--reserve MIN] [--night]
/// [--usable GAL] [--altitude FT [--winds FILE | --wind DDD/SS]]
/// [--alternate ID [--alternate-state ST]] [--time HHMM [--date YYMMDD]]
/// [--metar FILE] [--taf FILE] [--crosswind KT] LOG. Returns 0 written, 1 a failure (one line on `err`,
/// nothing written), 2 a usage error.
int RunNavlogCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace qelvor::exporting
