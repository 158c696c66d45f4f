#pragma once
// Typed entry of values: item entry (one number, or one text without a
// comma) and whole-line entry (the line as typed).

#include <string>

#include "shell/shell.h"

namespace qelvor {

/// The raw line: echoed from the cursor in the current colours, Backspace
/// removes the last character, Enter ends it and the cursor goes to the next
/// row.
std::string ReadTypedLine(Shell& shell);

/// Item entry into a number: an empty answer is 0; anything that is not a
/// number gives "Redo from start" and the prompt again on the next line.
float EnterNumber(Shell& shell, const std::string& prompt = "");
/// Item entry into a text: blanks around dropped; a comma is refused with
/// "Redo from start".
std::string EnterText(Shell& shell, const std::string& prompt = "");
/// Whole-line entry: commas and blanks kept.
std::string EnterLine(Shell& shell, const std::string& prompt = "");

}  // namespace qelvor
