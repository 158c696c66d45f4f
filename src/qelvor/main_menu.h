#pragma once
// Start-up, the title and warning screens, the main menu and its choices.

#include "qelvor/main_state.h"

namespace qelvor {

/// Reads QELVOR.PRO into the state; on a missing file shows the message
/// and returns false (the program then stops).
bool ReadConfiguration(MainProgram& program);

/// The start sequence up to the title and warning screens; returns where
/// the program continues.
Next StartMainProgram(MainProgram& program);
void ShowTitleScreen(MainProgram& program);
void ShowWarningScreen(MainProgram& program);

/// The main menu, cleared and redrawn, or its window over the screen.
Next MainMenu(MainProgram& program, bool full);

/// The Flight Log choice: full reset, configuration again, the start screen.
Next FlightLogChoice(MainProgram& program);

}  // namespace qelvor
