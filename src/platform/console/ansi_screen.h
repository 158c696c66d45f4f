#pragma once
// The screen as plain terminal output, for what stays on the terminal after
// the program has let it go: the closing screens, and the screen a child
// program or the interactive shell starts on.

#include <string>

#include "platform/console/screen.h"
#include "platform/console/terminal_colors.h"

namespace qelvor {

/// Bytes that clear a terminal of at least 80 x 25 cells and draw all 25 rows
/// of `screen` at its top in `mode`, then reset the colours and put the
/// cursor where the next output of a shell belongs: column 1 of the screen
/// cursor's row when the cursor stands in column 1, else column 1 of the row
/// below it.
std::string ScreenAsTerminalOutput(const Screen& screen, ColorMode mode);

}  // namespace qelvor
