// QELVOR: the flight-planning main program.

#include "platform/dos_files.h"
#include "platform/printer.h"
#include "platform/terminal/terminal_app.h"
#include "qelvor/sections.h"

int main(int argc, char** argv) {
  return qelvor::RunTerminalProgram(
      "qelvor", argc, argv, [](qelvor::Console& console, qelvor::CommandInterpreter& commands) {
        qelvor::DosFiles files = qelvor::DosFiles::FromEnvironment();
        qelvor::PrinterPort printer = qelvor::PrinterPort::FromEnvironment(files);
        qelvor::SystemClock clock;
        qelvor::Platform platform{console, clock, files, printer, commands};
        qelvor::RunMainProgram(platform);
      });
}
