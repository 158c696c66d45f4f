#pragma once
// The waypoint listing of one state: on the screen, page by page through
// the listing copy, or on the printer straight from the state file.

#include "disk/disk_session.h"
#include "route/waypoint_files.h"
#include "shell/report_channel.h"

namespace qelvor {

/// The state question, screen or printer, the listing; always
/// DiskStep::LogEntryPrompt (also after "Q" at the question).
DiskStep WaypointListing(DiskSession& session);

/// The pages of the state `state` (upper case) on the screen until Esc or
/// "Q". The copy is made anew only when listingCopyOf names another file.
void ScreenListing(DiskSession& session, const std::string& state);

/// The printed listing of `state`: titles, 52 records on the first page and
/// 53 on every later one, nine empty lines between pages, no form feed.
void PrintedListing(DiskSession& session, const std::string& state);

/// One printed line of a record: identifier at column 5, " -- " at 9, the
/// name at 13, the five numbers in the plain form at 41, 46, 53, 58 and 65,
/// the frequency at 72; a field that finds the line past its column goes
/// on at that column of a new line.
void WritePrintedRecord(ReportChannel& channel, const WaypointRecord& record);

}  // namespace qelvor
