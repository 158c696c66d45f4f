#pragma once
// The disk menu: the listing, saved logs, the sort, the flight-plan
// defaults, the setup program, the command shell and the way back.

#include "disk/disk_session.h"

namespace qelvor {

/// Help records of the disk menu's page.
inline constexpr int kDiskHelpFirstScreenEnd = 130;
inline constexpr int kDiskHelpLast = 190;

/// Sets the section key, draws the menu window over the screen and runs
/// the chosen item. Items 1 to 3 run here; the others are steps for the
/// program: the sort (its own restart point), the defaults, the setup
/// program, the command shell, and Esc or "8" the main menu's window.
DiskStep DiskMenu(DiskSession& session);

/// Disk-menu item 4: the state question, the sort and its confirmation,
/// then the disk menu; "Q" the main menu in full. Sets the section key, so
/// that a failure starts the sort again.
DiskStep SortDatabase(DiskSession& session);

}  // namespace qelvor
