#pragma once
// Everything a program reaches outside itself, in one bundle: the rest of the
// code never touches the terminal, the file system or processes directly.
//
// Outside this folder only the edges of the suite do, each for what is its
// own business: the command-line tools' commands (src/export, src/print,
// src/data) read their own environment variables at their entry and the
// host files named on their command line or made by them, and the entry
// points (src/apps, src/install) choose the pilot's folder and start the
// program or companion that does the work. Screens, files of the state, the
// route and the reports (everything the terminal programs run) do not:
// what they reach goes through the Platform, so a test can stand in for it.

#include "platform/processes/command_interpreter.h"
#include "platform/console/console.h"

namespace qelvor {

class DosFiles;
class PrinterPort;

struct Platform {
  Console& console;
  Clock& clock;
  DosFiles& files;
  PrinterPort& printer;
  CommandInterpreter& commands;
};

}  // namespace qelvor
