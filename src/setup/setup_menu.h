#pragma once
// The setup menu and its small tasks: the mouse question, saving and the
// exit question.

#include "setup/setup_state.h"

namespace qelvor {

/// The configuration from QELVOR.PRO when it exists, else the defaults.
SetupPlace StartSetup(SetupProgram& program);

/// Draws the menu and waits until a key or click chooses an item; others
/// only beep.
SetupPlace SetupMenu(SetupProgram& program);

/// "Do you want to use a mouse ...": the answer upper-cased is the flag.
SetupPlace MouseQuestion(SetupProgram& program);

/// Writes QELVOR.PRO in the current directory, then the exit question.
SetupPlace SaveAndExit(SetupProgram& program);

/// "Exit Qelvor Install <Y>es or <N>o": yes ends the program at once.
SetupPlace ExitQuestion(SetupProgram& program);

}  // namespace qelvor
