#pragma once
// The listing copy TEMP.FIL: a state file turned into fixed 63-byte records
// so that the screen listing can page back and forth, and the counters that
// page through it.
//
// Record layout (offset, width): identifier 0/5, name 5/25, latitude
// degrees 30/4, latitude minutes 34/4, longitude degrees 38/4, longitude
// minutes 42/4, variation 46/4, frequency 50/8, CR at 58, four unused
// bytes (blanks) at 59.

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_files.h"
#include "route/waypoint_files.h"

namespace qelvor {

inline constexpr int kListingRecordLength = 63;
inline constexpr const char* kListingCopyName = "TEMP.FIL";
/// Records a screen page shows.
inline constexpr int kListingPageRecords = 20;

/// The 63 bytes of one record: each text left-aligned, padded with blanks
/// and cut to its width.
std::string ListingRecordBytes(const WaypointTexts& texts);

/// The fields of a record as stored, padded to their widths. A short record
/// reads as if padded with blanks.
WaypointTexts ParseListingRecord(std::string_view bytes);

/// The 79-character screen line of a stored record.
std::string ListingScreenLine(const WaypointTexts& stored);

/// The line that follows the last record.
inline constexpr std::string_view kEndOfFileLine = "       * End of File *";

/// Makes TEMP.FIL in the data directory a copy of `stateFile` (a name such
/// as "FL.FIL", without the data path) unless listingCopyOf already names
/// it; true when a copy was made. The state file is read whole first: a
/// missing (53) or empty (62) file leaves the old copy and its marker as
/// they were. The marker is emptied while the copy is written, so a copy
/// that failed half-way is never taken for a good one. listingCopyOf is
/// set by the caller once the copy is open.
bool MakeListingCopy(DosFiles& files, const std::string& dataPath, const std::string& stateFile,
                     std::string& listingCopyOf);

/// The paging counters of the screen listing, in single precision: record
/// numbers stay far below 2^24, so every one is exact. pageEnd: the last record the page may show; recordNo: the
/// record last shown; recordCount: records in the copy.
struct ListingPager {
  float pageEnd = 0;
  float recordNo = 0;
  float recordCount = 0;
};

/// Marks the end line in a page's list of lines.
inline constexpr long kEndLine = -1;

/// Steps the counters through one page and returns its lines in order:
/// record numbers, kEndLine for the line after the last record. A page
/// past the end has no lines (the heading alone).
std::vector<long> NextPage(ListingPager& pager);

/// Page Up: the page end goes back 20 from the last line shown.
inline void PageBack(ListingPager& pager) { pager.pageEnd -= kListingPageRecords; }
/// Page Down and Enter.
inline void PageForward(ListingPager& pager) { pager.pageEnd += kListingPageRecords; }

}  // namespace qelvor
