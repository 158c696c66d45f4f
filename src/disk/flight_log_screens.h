#pragma once
// Disk-menu items 2 and 3: saving the route as a flight-log file, and the
// list of saved logs from which one is retrieved or deleted.

#include "disk/disk_session.h"

namespace qelvor {

/// Saves the log and goes back to the disk menu; without any flight log
/// started, a notice and the main menu in full.
DiskStep SaveFlightLogScreen(DiskSession& session);

/// The saved logs of the current directory and the name question: "Q" is
/// the main menu in full, "DELETE name" deletes and shows the disk menu,
/// any other name is retrieved into the route: DiskStep::FlightLogReport.
DiskStep RetrieveOrDeleteLog(DiskSession& session);

/// The directory listing of the saved logs: the current directory, then
/// the names without an extension six to a line in columns of 13.
void ShowSavedLogs(Shell& shell);

}  // namespace qelvor
