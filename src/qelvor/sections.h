#pragma once
// The main program's section table and driver: one call runs the section
// for a place and returns the next place.

#include <functional>

#include "qelvor/main_state.h"

namespace qelvor {

Next RunSection(MainProgram& program, Next place);

/// Where the error handler resumes for a section key.
Next ResumePointFor(SectionKey sectionKey);

/// The driver loop from `first` on: each section returns the next place; a
/// Failure goes to the error handler and on at the section key's resume
/// point. Returns the place for which `until` held first (Next::Stop
/// unless told otherwise), without running it.
Next RunSections(
    MainProgram& program, Next first,
    const std::function<bool(Next)>& until = [](Next n) { return n == Next::Stop; });

/// Runs the main program until it ends. The exit status: 1 when it stopped
/// because QELVOR.PRO is missing, else 0.
int RunMainProgram(Platform& platform);

/// "Press <ENTER> for Log Entry or <ESC> for Main Menu", at the end of a
/// database listing opened from waypoint entry.
Next LogEntryReturnPrompt(MainProgram& program);

}  // namespace qelvor
