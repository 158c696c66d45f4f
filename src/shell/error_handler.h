#pragma once
// The one page every trapped failure ends on: a sentence, the error number,
// a key. Where the program goes on afterwards is the caller's resume table.

#include <string>

#include "shell/shell.h"

namespace qelvor {

/// The message line written on row 12 for an error number, blanks included;
/// empty when the number has none of its own.
std::string ErrorMessage(int errorNumber);

/// Shows the error page for `errorNumber` and waits for a key; the screen
/// is cleared when it returns.
void HandleError(Shell& shell, int errorNumber);

}  // namespace qelvor
