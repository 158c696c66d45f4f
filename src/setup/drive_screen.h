#pragma once
// The drive and directory screen: where the programs run from (made
// current, so that QELVOR.PRO is saved there) and where the waypoint
// database lives.

#include "setup/setup_state.h"

namespace qelvor {

/// Program drive and directory (verified, or created, and made current),
/// then the data drive and directory. A program directory that cannot be
/// made current leads to the failure screen.
SetupPlace DriveScreen(SetupProgram& program);

/// The failure screen: the error page for the number of the most recent
/// trapped failure (0 when none), then the setup menu.
SetupPlace DirectoryFailure(SetupProgram& program);

/// "X:" of a drive answer: its first character and a colon, ":" when empty.
std::string DriveOf(const std::string& answer);

}  // namespace qelvor
