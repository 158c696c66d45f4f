#pragma once
// The command line of the terminal programs, answered before the terminal
// is taken so that the answer is plain text a shell or a pipe can read.

#include <optional>
#include <ostream>
#include <string_view>

namespace qelvor {

/// The programs' one version number, set by the build.
#ifdef QELVOR_VERSION
inline constexpr const char* kProgramVersion = QELVOR_VERSION;
#else
inline constexpr const char* kProgramVersion = "unknown";
#endif

/// The terminal programs take no arguments but --help (or -h) and
/// --version, each answered on `out` with status 0. Anything else is one
/// line on `err` and status 2. Without arguments: nullopt, the program
/// goes on.
std::optional<int> AnswerCommandLine(std::string_view program, int argc, const char* const* argv,
                                     std::ostream& out, std::ostream& err);

}  // namespace qelvor
