// QELSETUP: the setup program that writes QELVOR.PRO.

#include "platform/dos_files.h"
#include "platform/printer.h"
#include "platform/process_interpreter.h"
#include "platform/terminal/terminal_app.h"
#include "setup/setup_sections.h"

int main(int argc, char** argv) {
  return qelvor::RunTerminalProgram(
      "qelsetup", argc, argv, [](qelvor::Console& console, qelvor::CommandInterpreter& commands) {
        qelvor::DosFiles files = qelvor::DosFiles::FromEnvironment();
        qelvor::PrinterPort printer = qelvor::PrinterPort::FromEnvironment(files);
        qelvor::SystemClock clock;
        qelvor::Platform platform{console, clock, files, printer, commands};
        qelvor::RunSetup(platform);
        // The main program goes on where the setup left off, as it did when
        // both shared one current directory.
        qelvor::ReportCurrentDirectory(std::string(1, files.CurrentDrive()) + ":" +
                                       files.CurrentDirectory());
      });
}
