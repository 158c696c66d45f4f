#pragma once
// What every main() of the programs does around its own part: take over the
// terminal, answer the ways a program can end, and give the terminal back.

#include <functional>

#include "platform/command_interpreter.h"
#include "platform/console.h"

namespace qelvor {

using TerminalProgramBody = std::function<void(Console&, CommandInterpreter&)>;

/// Runs `body` on the terminal as the program `name` (used in messages) and
/// answers main()'s exit status. The command line is answered first, before
/// the terminal is taken (see AnswerCommandLine: --help and --version 0, a
/// wrong argument 2).
///   0        the body returned; its last screen stays on the terminal with
///            the shell prompt below it;
///   1        standard input or output is not a terminal, the terminal type
///            is unknown, or the body failed: one line "NAME: reason" on
///            standard error, after the terminal was given back;
///   128 + n  signal n (SIGINT, SIGTERM, SIGHUP) or the terminal went away.
/// The command interpreter runs companions beside this executable or on PATH.
int RunTerminalProgram(const char* name, int argc, const char* const* argv,
                       const TerminalProgramBody& body);

}  // namespace qelvor
