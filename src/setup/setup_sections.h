#pragma once
// The setup program as a whole: its section table on the shell's driver
// loop. Every failure ends, after the error page, in the setup menu.

#include "setup/setup_state.h"

namespace qelvor {

/// Runs one place of the setup program and returns the next.
SetupPlace RunSetupSection(SetupProgram& program, SetupPlace place);

/// Runs places from `first` until the program ends.
void RunSetupSections(SetupProgram& program, SetupPlace first);

/// The whole setup program, from reading the configuration to its end. The
/// drive and directory it made current stay current.
void RunSetup(Platform& platform);

}  // namespace qelvor
