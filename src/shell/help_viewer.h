#pragma once
// The ten-line pager over a range of the help file QELVOR.HLP, shown inside
// the menu window already on the screen.

#include "shell/shell.h"

namespace qelvor {

inline constexpr const char* kHelpFile = "QELVOR.HLP";
inline constexpr int kHelpRecordLength = 40;

/// Pages through the records up to `last`, starting with the screenful that
/// ends at `firstScreenEnd` (below 10 counts as 10). Returns when the user
/// leaves with Esc or Q; the caller then shows the menu the range belongs to.
void ShowHelp(Shell& shell, int firstScreenEnd, int last);

}  // namespace qelvor
