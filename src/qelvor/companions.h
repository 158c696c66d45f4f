#pragma once
// Leaving the main program: the exit question and closing screen, the
// companion programs run by name and the interactive command shell.

#include "qelvor/main_state.h"

namespace qelvor {

/// "Exit Qelvor <Y>es or <N>o" under the menu window; yes ends the program
/// with the closing screen, anything else is the menu window again.
Next ExitQuestion(MainProgram& program);

/// MOSTRA10, then the main menu in full. The configuration is not re-read:
/// the weight-and-balance program cannot change it.
Next RunWeightAndBalance(MainProgram& program);

/// QELSETUP, then the configuration again and the disk menu in its colours.
Next RunSetupProgram(MainProgram& program);

/// The command interpreter for the user until EXIT, then back to the
/// program's own drive and directory and the disk menu.
Next RunCommandShell(MainProgram& program);

}  // namespace qelvor
