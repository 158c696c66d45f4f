// QELVOR: the flight-planning main program.

#include "platform/terminal/terminal_app.h"
#include "qelvor/sections.h"

int main(int argc, char** argv) {
  return qelvor::RunTerminalProgram("qelvor", argc, argv, qelvor::RunMainProgram);
}
