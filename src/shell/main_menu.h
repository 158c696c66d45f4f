#pragma once
// Start-up, the title and warning screens, the main menu and its choices.

#include "shell/main_state.h"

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

/// Runs the main program until it ends.
void RunMainProgram(Platform& platform);
/// The driver loop from `next` on: each section returns the next place; a
/// Failure goes to the error handler and on at the section key's resume
/// point. Returns at Next::Stop.
void RunSections(MainProgram& program, Next next);

/// Where the error handler resumes for a section key.
Next ResumePointFor(const std::string& sectionKey);

}  // namespace qelvor
