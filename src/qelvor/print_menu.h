#pragma once
// The print menu (main-menu item 8): the way back to each of the four
// reports, shown on the screen as at the end of its own section with its
// offer of a printed copy.

#include "qelvor/main_state.h"

namespace qelvor {

/// Sets SectionKey "printmenu" (a printer failure from a report chosen here
/// comes back to this menu), draws the menu window over the current screen
/// and takes the first matching choice: 1/L or row 14 the flight log;
/// 2/F, 3/W, 4/C or rows 15-17 the reports still to come, which show the
/// "This selection not available" screen and come back here; 5/Esc or row
/// 18 the main menu window; ?, / or row 22 and F1 the print page of the
/// help. Any other key beeps and shows the notice.
Next PrintMenu(MainProgram& program);

}  // namespace qelvor
