#pragma once
// What the main program and the weight-and-balance program share at start:
// the configuration must be there, or the program stops with a message.

#include <string>

#include "shell/shell.h"

namespace qelvor {

/// Reads QELVOR.PRO into shell.config. When the file is missing the screen
/// is cleared, "You Must Run QELSETUP.EXE before executing " and the program
/// name stand at row 10, column 17, the cursor goes to row 11, and the
/// result is false: the caller stops with the message left on the screen.
/// Before that, what killed writes left in the current directory and, once
/// the configuration is read, in the data directory is removed.
bool ReadConfigurationAtStart(Shell& shell, const std::string& programName);

/// Removes what killed writes left in the current directory and in the data
/// directory of `config`, and finishes (or undoes) a renewal of the
/// database there that was stopped halfway.
void RemoveWriteLeftovers(DosFiles& files, const Configuration& config);

}  // namespace qelvor
