// QELSETUP: the setup program that writes QELVOR.PRO.

#include <string>

#include "platform/files/dos_files.h"
#include "platform/processes/process_interpreter.h"
#include "platform/terminal/terminal_app.h"
#include "setup/setup_sections.h"

int main(int argc, char** argv) {
  return qelvor::RunTerminalProgram("qelsetup", argc, argv, [](qelvor::Platform& platform) {
    qelvor::RunSetup(platform);
    return 0;
    // The main program goes on where the setup left off, as it did when
    // both shared one current directory.
    qelvor::ReportCurrentDirectory(std::string(1, platform.files.CurrentDrive()) + ":" +
                                   platform.files.CurrentDirectory());
  });
}
