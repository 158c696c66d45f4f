#pragma once
// The command line of the terminal programs, answered before the terminal
// is taken so that the answer is plain text a shell or a pipe can read.

#include <optional>
#include <string>
#include <string_view>

namespace qelvor {

/// The programs' one version number, set by the build.
#ifdef QELVOR_VERSION
inline constexpr const char* kProgramVersion = QELVOR_VERSION;
#else
inline constexpr const char* kProgramVersion = "unknown";
#endif

/// What a command line is answered with: `out` for standard output, `err`
/// for standard error, and the exit status. Plain text rather than streams,
/// so that the programs need not set up the C++ streams only to say this.
struct CommandLineAnswer {
  int status = 0;
  std::string out;
  std::string err;
};

/// The terminal programs take no arguments but --help (or -h) and
/// --version, each answered on standard output with status 0. Anything
/// else is one line on standard error and status 2. Without arguments:
/// nullopt, the program goes on.
std::optional<CommandLineAnswer> AnswerCommandLine(std::string_view program, int argc,
                                                   const char* const* argv);

}  // namespace qelvor
