// The command a pilot types once the suite is installed: it chooses the
// folder to work in and starts the real program. CMake builds it once per
// command, naming the command and the install layout.

#include "install/installed_command.h"

int main(int argc, char** argv) {
  return qelvor::install::RunInstalledCommand(
      {QELVOR_COMMAND, QELVOR_TERMINAL_PROGRAM != 0, QELVOR_PROGRAM_DIR, QELVOR_DATA_DIR,
       QELVOR_USES_DATABASE != 0}, argc,
      argv);
}
