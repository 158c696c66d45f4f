#include "platform/terminal/terminal_app.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/command_line.h"
#include "platform/files/dos_files.h"
#include "platform/failure.h"
#include "platform/files/host_io.h"
#include "platform/processes/printer.h"
#include "platform/processes/process_interpreter.h"
#include "platform/terminal/terminal_console.h"

namespace qelvor {
namespace {

int Fail(const char* name, const std::string& reason) {
  std::fprintf(stderr, "%s: %s\n", name, reason.c_str());
  return 1;
}

// Through stdio, not the C++ streams: setting those up would be most of
// what a program weighs at its first menu, for a few lines of text.
int Answer(const char* name, const CommandLineAnswer& answer) {
  std::fputs(answer.err.c_str(), stderr);
  std::fputs(answer.out.c_str(), stdout);
  if (std::fflush(stdout) != 0) return Fail(name, "cannot write to standard output");
  return answer.status;
}

}  // namespace

int RunTerminalProgram(const char* name, int argc, const char* const* argv,
                       const TerminalProgramRun& run) {
  if (const std::optional<CommandLineAnswer> answer = AnswerCommandLine(name, argc, argv)) {
    return Answer(name, *answer);
  }
  LetWritesFailAtFileSizeLimit();
  std::unique_ptr<TerminalConsole> console;
  try {
    console = std::make_unique<TerminalConsole>();
  } catch (const TerminalCannotMoveCursor& e) {
    std::fprintf(stderr, "%s needs a terminal that can move the cursor; %s\n", name, e.what());
    return 1;
  } catch (const std::exception& e) {
    return Fail(name, e.what());
  }
  // Whatever ends the program, the terminal is given back before anything is
  // said on standard error, so that the message is readable.
  try {
    ProcessInterpreter commands(*console);
    DosFiles files = DosFiles::FromEnvironment();
    PrinterPort printer = PrinterPort::FromEnvironment(files);
    SystemClock clock;
    Platform platform{*console, clock, files, printer, commands};
    const int status = run(platform);
    console->Close(true);
    return status;
  } catch (const TerminalClosed& closed) {
    console->Close(false);
    return closed.status;
  } catch (const Failure& failure) {
    console->Close(false);
    return Fail(name, "error " + std::to_string(failure.errorNumber));
  } catch (const std::exception& e) {
    console->Close(false);
    return Fail(name, e.what());
  } catch (...) {
    console->Close(false);
    return Fail(name, "unexpected failure");
  }
}

}  // namespace qelvor
