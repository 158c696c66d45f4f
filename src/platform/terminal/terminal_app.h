#pragma once
// What every main() of the programs does around its own part: take over the
// terminal, put together the platform the program runs on, answer the ways
// a program can end, and give the terminal back.

#include <functional>

#include "platform/platform.h"

namespace qelvor {

/// A program's own part: its places and state, run on the platform it is
/// given; it answers the exit status of an ordinary end (0, or 1 when it
/// stopped for want of what it needs, its screen saying why).
using TerminalProgramRun = std::function<int(Platform&)>;

/// Runs `run` on the terminal as the program `name` (used in messages) and
/// answers main()'s exit status. The platform is the terminal, the system
/// clock, the drives and the printer as the environment maps them
/// (DosFiles::FromEnvironment, PrinterPort::FromEnvironment), and the
/// command interpreter. The command line is answered first, before
/// the terminal is taken (see AnswerCommandLine: --help and --version 0, a
/// wrong argument 2).
///   0, 1     what `run` answered; its last screen stays on the terminal
///            with the shell prompt below it;
///   1        standard input or output is not a terminal, or the drives, the
///            printer or `run` failed: one line "NAME: reason" on standard
///            error, after the terminal was given back; TERM unset, unknown
///            or without cursor addressing: one line "NAME needs a terminal
///            that can move the cursor; TERM=dumb cannot" (or why);
///   128 + n  signal n (SIGINT, SIGTERM, SIGHUP) or the terminal went away.
/// The command interpreter runs companions beside this executable or on PATH.
int RunTerminalProgram(const char* name, int argc, const char* const* argv,
                       const TerminalProgramRun& run);

}  // namespace qelvor
