#pragma once
// The pilot's copy of the waypoint database renewed from a new set of
// shipped files (a package upgrade, or an import of a NASR download),
// keeping every waypoint the pilot saved. Beside the copy, SHIPPED/ holds
// the shipped files and FACTS.TXT the copy was last made from, which is how
// a record is known as shipped rather than the pilot's.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "renewal/database_changes.h"
#include "platform/files/folder_transaction.h"
#include "route/waypoint_files.h"

namespace qelvor::renewal {

/// A set of shipped files: state files by upper-case name ("FL.FIL") and
/// the facts file's bytes.
struct DatabaseFiles {
  DatabaseFiles(std::map<std::string, std::string> states = {}, std::string factsBytes = {},
                std::string airspaceBytes = {})
      : stateFiles(std::move(states)), facts(std::move(factsBytes)),
        airspace(std::move(airspaceBytes)) {}
  std::map<std::string, std::string> stateFiles;
  std::string facts;
  /// The airspace file made from the same download (AIRSPACE.TXT of the
  /// data folder); empty when the set carries none, and the folder's own
  /// (or the shipped one) stays.
  std::string airspace;
};

struct StateCounts {
  std::size_t airports = 0;
  std::size_t vors = 0;
};

struct SavedWaypoint {
  std::string state;
  WaypointTexts texts;
};

/// What a renewal does (or did).
struct DatabaseUpdate {
  std::string cycleBefore;  // the CYCLE line's dates in place ("2026-09-03 2026-04-16"), or empty
  std::string cycleAfter;
  std::map<std::string, std::pair<StateCounts, StateCounts>> states;  // the copy's, before, after
  /// The shipped records alone: the record the copy was made from, and the
  /// new set (a state the new set lacks has none after).
  std::map<std::string, std::pair<StateCounts, StateCounts>> shipped;
  CycleChanges changes;
  std::vector<SavedWaypoint> kept;       // the pilot's waypoints carried over
  /// A pilot's waypoint that hides the new cycle's record of its
  /// identifier: "FL X04 MY APOPKA at 28 42.5 N 81 35 W hides the FAA's
  /// ORLANDO APOPKA at 28 42.43 N 81 34.90 W".
  std::vector<std::string> hiding;
  /// Files of the copy found damaged that held none of the pilot's records:
  /// renewed from the new set.
  std::vector<std::string> repaired;
  std::map<std::string, std::string> files;  // name under the folder -> new bytes
  std::vector<std::string> removed;  // files under the folder that go
};

/// The folder the shipped-file record lives in under the database folder.
inline constexpr const char* kShippedRecord = "SHIPPED";

/// The dates of a facts file's CYCLE line, blank-separated ("2026-09-03
/// 2026-04-16"); empty for bytes that do not start with one.
std::string CycleOfFacts(const std::string& factsBytes);

/// The renewal of the database copy in `folder` (host path) by `now`,
/// computed without writing: for each state file the copy's records that
/// are not shipped (by the record in SHIPPED/, or for a copy made before
/// there was one, by the fingerprints of the records shipped then in
/// `legacyFingerprints`) are kept after the new records; a state file of
/// the copy the new set lacks keeps the pilot's records only, and goes
/// when it has none. A damaged file of the record is read as far as it
/// holds records, the fingerprints helping; a damaged file of the copy
/// that holds none of the pilot's records is renewed from the new set.
/// Throws std::runtime_error naming a file that cannot be read, a damaged
/// copy that may hold the pilot's records, a state file of the new set
/// that breaks off inside a record, or a file of the folder that is a
/// symbolic link (nothing is written through one).
DatabaseUpdate PlanDatabaseUpdate(const std::string& folder, const DatabaseFiles& now,
                                  const std::string& legacyFingerprints);

/// The database folder's lock (a renewal, an import, a program's own write
/// of a state file: one at a time), with what a renewal stopped halfway
/// left finished or undone first. `waiting` is called once when another
/// writer holds it, before this one waits. Throws std::runtime_error.
FolderLock LockDatabase(const std::string& folder, const std::function<void()>& waiting = {});

/// Writes the plan's files as one change: until the moment it is decided
/// the folder is as it was, after it every file is of the new set (the
/// state files, FACTS.TXT, AIRSPACE.TXT when the set has one, the SHIPPED/
/// record), and a change cut short is finished by the next LockDatabase.
/// The caller holds the lock. Refuses before writing when the host tells
/// that the new files do not fit. Throws std::runtime_error naming the
/// file or the folder.
void ApplyDatabaseUpdate(const std::string& folder, const DatabaseUpdate& update,
                         const FolderChangeSteps& steps = {});

/// The shipped set of a shipped folder (its *.FIL and FACTS.TXT).
DatabaseFiles ReadDatabaseFiles(const std::string& folder);

/// At start-up: renews the copy in `databaseFolder` from the installed
/// `shippedFolder` when the installed cycle differs from the one the copy
/// was made from and is not older. Reads only the two CYCLE lines when
/// nothing is to do. The legacy fingerprints are read from
/// shippedFolder/SHIPPED.SUM when there. The caller holds the lock.
void RenewIfShippedIsNewer(const std::string& shippedFolder, const std::string& databaseFolder,
                           const FolderChangeSteps& steps = {});

/// True when the copy in `folder` has a record of what it was made from.
bool HasShippedRecord(const std::string& folder);

/// What a copy without a record of its own was made from, as fingerprint
/// lines: the shipped folder's SHIPPED.SUM (the records shipped before
/// there were records) and the fingerprints of its state files.
std::string KnownShippedFingerprints(const std::string& shippedFolder);

/// The fingerprint of a record for the legacy list: 16 hex digits of the
/// 64-bit FNV-1a hash of the eight texts joined by commas.
std::string RecordFingerprint(const WaypointTexts& texts);

}  // namespace qelvor::renewal
