#pragma once
// Typed entry of values: item entry (one number, or one text without a
// comma) and whole-line entry (the line as typed).

#include <span>
#include <string>
#include <string_view>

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

/// A question of a window of figures: its text, and where the answer goes.
struct FigureQuestion {
  std::string text;
  float* answer;
};
/// The window of up to three figures over columns 8-72, rows 10-21, in the
/// configured style: the heading on row 11 and the note on row 19 from
/// column 12 in the menu highlight colours, the questions on rows 13, 15 ...
/// from column 10 in the menu text colours. Then each answer by item entry
/// at column 58 of its row, stored as soon as it is typed (a failure on a
/// later one leaves it); the menu highlight colours stay in force.
void EnterFiguresWindow(Shell& shell, std::string_view heading,
                        std::span<const FigureQuestion> questions, std::string_view note);

}  // namespace qelvor
