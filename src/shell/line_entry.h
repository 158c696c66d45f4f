#pragma once
// Typed entry of values: item entry (one number, or one text without a
// comma) and whole-line entry (the line as typed).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/shell.h"

namespace qelvor {

/// The room of an entry that runs to the end of its row.
inline constexpr int kRestOfRow = 0;

/// The raw line: echoed from the cursor in the current colours, Backspace
/// removes the last character, Enter ends it and the cursor goes to the next
/// row. The echo stays in `room` cells from the cursor (kRestOfRow: to
/// column 80): a longer line shows its last characters there, the cursor
/// after them, so nothing typed wraps over the next rows. Up to 255
/// characters are kept; a key beyond them is refused with a beep, one beep
/// for a run of them (a paste).
std::string ReadTypedLine(Shell& shell, int room = kRestOfRow);

/// Item entry into a number: an empty answer is 0; anything that is not a
/// number gives "Redo from start" and the prompt again on the next line.
float EnterNumber(Shell& shell, const std::string& prompt = "");
/// Item entry into a text: blanks around dropped; a comma is refused with
/// "Redo from start".
std::string EnterText(Shell& shell, const std::string& prompt = "");
/// Whole-line entry: commas and blanks kept.
std::string EnterLine(Shell& shell, const std::string& prompt = "");

/// Where an item entry is asked again in place, for a form or a window
/// whose rows must stay whole: the prompt (may be empty) at row, column
/// and the answer right after it in at most `room` cells (kRestOfRow: to
/// the row's end). A refused answer is wiped from its cells, which show
/// again what they showed before, and asked again there, with "Redo from
/// start" at redoRow, redoColumn; the notice
/// goes once an answer is taken. Everything is written in the colours in
/// force when the entry starts.
struct EntryPlace {
  int row;
  int column;
  int room;
  int redoRow;
  int redoColumn;
};
/// `fits`, when given, refuses a number the caller cannot take the same way.
float EnterNumberAt(Shell& shell, const EntryPlace& place, std::string_view prompt = "",
                    bool (*fits)(float) = nullptr);
std::string EnterTextAt(Shell& shell, const EntryPlace& place, std::string_view prompt = "");

/// A question of a window of figures: its text, and where the answer goes.
struct FigureQuestion {
  std::string text;
  float* answer;
};
/// The window of up to three figures over columns 8-72, rows 10-21, in the
/// configured style: the heading on row 11 and the note on row 19 from
/// column 12 in the menu highlight colours, the questions on rows 13, 15 ...
/// from column 10 in the menu text colours. Then each answer by item entry
/// at column 58 of its row, inside the frame (14 cells), stored as soon as
/// it is typed (a failure on a later one leaves it); one that is not a
/// number is asked again in its place, "Redo from start" on row 20 inside
/// the window. The menu highlight colours stay in force.
void EnterFiguresWindow(Shell& shell, std::string_view heading,
                        std::span<const FigureQuestion> questions, std::string_view note);

}  // namespace qelvor
