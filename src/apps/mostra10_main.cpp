// MOSTRA10: the weight-and-balance program.

#include "platform/dos_files.h"
#include "platform/printer.h"
#include "platform/terminal/terminal_app.h"
#include "weightbalance/sections.h"

int main(int argc, char** argv) {
  return qelvor::RunTerminalProgram(
      "mostra10", argc, argv, [](qelvor::Console& console, qelvor::CommandInterpreter& commands) {
        qelvor::DosFiles files = qelvor::DosFiles::FromEnvironment();
        qelvor::PrinterPort printer = qelvor::PrinterPort::FromEnvironment(files);
        qelvor::SystemClock clock;
        qelvor::Platform platform{console, clock, files, printer, commands};
        qelvor::RunWeightBalanceProgram(platform);
      });
}
