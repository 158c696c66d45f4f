#pragma once
// Everything a program reaches outside itself, in one bundle: the rest of the
// code never touches the terminal, the file system or processes directly.

#include "platform/command_interpreter.h"
#include "platform/console.h"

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
