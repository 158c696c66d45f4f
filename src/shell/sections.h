#pragma once
// The main program's driver: one call runs the section for a place and
// returns the next place.

#include "shell/main_state.h"

namespace qelvor {

Next RunSection(MainProgram& program, Next place);

/// "Press <ENTER> for Log Entry or <ESC> for Main Menu", at the end of a
/// database listing opened from waypoint entry.
Next LogEntryReturnPrompt(MainProgram& program);

}  // namespace qelvor
