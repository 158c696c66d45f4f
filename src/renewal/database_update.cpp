#include "renewal/database_update.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>

#include "renewal/state_file_renewal.h"
#include "disk/state_file.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_files.h"

namespace qelvor::renewal {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFacts = "FACTS.TXT";
constexpr const char* kAirspace = "AIRSPACE.TXT";

std::string Read(const std::string& path, std::size_t limit = std::string::npos) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return "";
    throw std::runtime_error(path + ": " + std::strerror(errno));
  }
  std::string bytes;
  int error = 0;
  if (limit == std::string::npos) {
    error = ReadWhole(fd, bytes);
  } else {
    bytes.resize(limit);
    const ssize_t got = ::read(fd, bytes.data(), limit);
    if (got < 0) error = errno;
    bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (error != 0) throw std::runtime_error(path + ": " + std::strerror(error));
  return bytes;
}

// The entries of a folder matching a DOS pattern, by upper-case name ->
// name as found. Only names DOS could use, as the programs list them: the
// temporary file a killed write left (".QELVOR-...-FL.FIL") is no state
// file.
std::map<std::string, std::string> Listing(const std::string& folder, const char* pattern) {
  std::map<std::string, std::string> out;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const bool linkOrFile = it->is_symlink() || it->is_regular_file();
    if (linkOrFile && IsValidDosName(name) && MatchesDosPattern(name, pattern))
      out[ToUpperDos(name)] = name;
  }
  return out;
}

std::string Lookup(const std::map<std::string, std::string>& listing, const std::string& name) {
  const auto it = listing.find(name);
  return it == listing.end() ? "" : it->second;
}

StateCounts Count(const std::vector<WaypointTexts>& records) {
  StateCounts counts;
  for (const WaypointTexts& r : records) {
    // A VOR's record has a frequency; an airport's has none.
    (r.ident.starts_with("V") && !r.frequency.empty() ? counts.vors : counts.airports)++;
  }
  return counts;
}

std::vector<WaypointTexts> RecordsOrNone(const std::string& bytes, const std::string& what) {
  if (bytes.empty() || bytes[0] == '\x1a') return {};
  try {
    return StateFileRecords(bytes);
  } catch (const std::exception&) {
    throw std::runtime_error(what + " breaks off inside a record");
  }
}

// The cycle of an airspace file's first CYCLE line ("CYCLE 2026-04-16"):
// its class airspace's; empty for bytes that do not start with one.
std::string AirspaceCycle(const std::string& bytes) {
  std::size_t at = 0;
  while (at < bytes.size() && bytes[at] == '#') {
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) return "";
    at = end + 1;
  }
  if (bytes.compare(at, 6, "CYCLE ") != 0) return "";
  const std::size_t end = bytes.find_first_of("\r\n", at);
  return bytes.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
}

std::string StateOf(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

// Nothing is written through a link in the data folder: a link there could
// name any file of the pilot's, or of the system.
void RefuseLink(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    throw std::runtime_error(path +
                             " is a symbolic link; the data folder's files are written only as its own");
  }
}

// The records of a state file read as far as they are whole: a file
// damaged on the disk (a tail of NUL bytes, a cut) still shows what it held.
struct Readable {
  std::vector<WaypointTexts> records;
  std::size_t damagedLine = 0;  // the first line that is no record, 1-based; 0 for none
  bool damageMayBeRecord = false;  // a damaged line has fields, so may be a record cut
};

Readable ReadableRecords(const std::string& bytes) {
  const std::string readable = bytes.substr(0, std::min(bytes.find('\x1a'), bytes.size()));
  Readable out;
  if (readable.find_first_not_of(" \t\r\n") == std::string::npos) return out;
  try {
    out.records = StateFileRecords(readable);
    return out;
  } catch (...) {
  }
  std::size_t number = 0;
  for (std::size_t at = 0; at < readable.size();) {
    std::size_t end = readable.find('\n', at);
    if (end == std::string::npos) end = readable.size();
    const std::string line = readable.substr(at, end + 1 - at);
    at = end + 1;
    ++number;
    if (line.find_first_not_of(" \t\r\n") == std::string::npos) continue;
    try {
      for (WaypointTexts& r : StateFileRecords(line)) out.records.push_back(std::move(r));
    } catch (...) {
      if (out.damagedLine == 0) out.damagedLine = number;
      if (line.find(',') != std::string::npos) out.damageMayBeRecord = true;
    }
  }
  if (out.damagedLine == 0) out.damagedLine = 1;  // a record that spans lines and breaks off
  return out;
}

bool SameTexts(const WaypointTexts& a, const WaypointTexts& b) {
  const auto x = FieldsInFileOrder(a), y = FieldsInFileOrder(b);
  for (std::size_t i = 0; i < x.size(); ++i)
    if (*x[i] != *y[i]) return false;
  return true;
}

bool AmongRecords(const WaypointTexts& r, const std::vector<WaypointTexts>& records) {
  return std::any_of(records.begin(), records.end(),
                     [&](const WaypointTexts& x) { return SameTexts(r, x); });
}

}  // namespace

std::string CycleOfFacts(const std::string& factsBytes) {
  if (!factsBytes.starts_with("CYCLE\t")) return "";
  std::string line = factsBytes.substr(6, factsBytes.find_first_of("\r\n") - 6);
  std::replace(line.begin(), line.end(), '\t', ' ');
  return line;
}

std::string RecordFingerprint(const WaypointTexts& t) {
  std::uint64_t hash = 14695981039346656037ull;
  bool first = true;
  for (const std::string* text : FieldsInFileOrder(t)) {
    if (!first) hash = (hash ^ static_cast<unsigned char>(',')) * 1099511628211ull;
    first = false;
    for (const char c : *text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) out[static_cast<std::size_t>(i)] = kHex[hash & 15];
  return out;
}

DatabaseUpdate PlanDatabaseUpdate(const std::string& folder, const DatabaseFiles& now,
                                  const std::string& legacyFingerprints) {
  DatabaseUpdate update;
  const std::string record = folder + "/" + kShippedRecord;
  RefuseLink(record);
  for (const char* name : {kFacts, kAirspace}) RefuseLink(folder + "/" + name);
  RefuseLink(record + "/" + kFacts);
  const auto copyFiles = Listing(folder, "*.FIL");
  const auto recordFiles = Listing(record, "*.FIL");
  for (const auto& [upper, found] : copyFiles) RefuseLink(folder + "/" + found);
  for (const auto& [upper, found] : recordFiles) RefuseLink(record + "/" + found);
  const std::string factsInPlace = Read(folder + "/" + kFacts);
  const std::string recordFacts = Read(record + "/" + kFacts);
  const bool hasRecord = !recordFacts.empty() || !recordFiles.empty();
  update.cycleBefore = CycleOfFacts(factsInPlace.empty() ? recordFacts : factsInPlace);
  update.cycleAfter = CycleOfFacts(now.facts);
  std::set<std::string> legacy;
  for (std::size_t at = 0; at < legacyFingerprints.size();) {
    std::size_t end = legacyFingerprints.find('\n', at);
    if (end == std::string::npos) end = legacyFingerprints.size();
    std::string line = legacyFingerprints.substr(at, end - at);
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty()) legacy.insert(line);
    at = end + 1;
  }
  std::set<std::string> names;
  for (const auto& [name, bytes] : now.stateFiles) names.insert(name);
  for (const auto& [name, found] : copyFiles) names.insert(name);
  RecordsByState before, after;
  for (const std::string& name : names) {
    const std::string state = StateOf(name);
    const std::string copyName = Lookup(copyFiles, name);
    const auto nowIt = now.stateFiles.find(name);
    const std::string shippedNow = nowIt == now.stateFiles.end() ? "" : nowIt->second;
    const std::vector<WaypointTexts> nowRecords = RecordsOrNone(shippedNow, name);
    const std::string copyPath = folder + "/" + copyName;
    std::string copy = copyName.empty() ? "" : Read(copyPath);
    Readable inCopy = ReadableRecords(copy);
    auto legacyShipped = [&](const WaypointTexts& r) {
      return legacy.contains(state + " " + RecordFingerprint(r));
    };
    std::vector<WaypointTexts> shippedBefore;
    bool recordWhole = true;
    if (hasRecord) {
      if (const std::string recordName = Lookup(recordFiles, name); !recordName.empty()) {
        Readable inRecord = ReadableRecords(Read(record + "/" + recordName));
        shippedBefore = std::move(inRecord.records);
        recordWhole = inRecord.damagedLine == 0;
        if (!recordWhole) update.repaired.push_back(record + "/" + recordName);
      }
    }
    if (!hasRecord || !recordWhole) {
      // What the fingerprints know was shipped counts too.
      for (const WaypointTexts& r : inCopy.records) {
        if (legacyShipped(r) && !AmongRecords(r, shippedBefore)) shippedBefore.push_back(r);
      }
    }
    if (inCopy.damagedLine != 0) {
      const bool pilots = std::any_of(inCopy.records.begin(), inCopy.records.end(),
                                      [&](const WaypointTexts& r) {
                                        return !AmongRecords(r, shippedBefore) &&
                                               !AmongRecords(r, nowRecords);
                                      });
      if (pilots || inCopy.damageMayBeRecord) {
        throw std::runtime_error(copyPath + " is damaged at line " +
                                 std::to_string(inCopy.damagedLine) +
                                 " and may hold the pilot's waypoints: mend it or move it away");
      }
      copy = StateFileBytes(inCopy.records);
      if (inCopy.records.empty()) copy.clear();
      update.repaired.push_back(copyPath);
    }
    RenewedStateFile renewed = RenewStateFile(shippedBefore, copy, shippedNow);
    const std::vector<WaypointTexts> afterRecords = RecordsOrNone(renewed.bytes, name);
    update.states[state] = {Count(inCopy.records), Count(afterRecords)};
    update.shipped[state] = {Count(shippedBefore), Count(nowRecords)};
    for (WaypointTexts& kept : renewed.kept) update.kept.push_back({state, std::move(kept)});
    for (const auto& [pilot, faa] : renewed.hidden) {
      update.hiding.push_back(state + " " + pilot.ident + " " + pilot.name + " at " +
                              PositionText(pilot) + " hides the FAA's " + faa.name + " at " +
                              PositionText(faa));
    }
    before[state] = std::move(shippedBefore);
    after[state] = nowRecords;
    if (nowIt == now.stateFiles.end() && afterRecords.empty()) {
      update.removed.push_back(copyName);
    } else if (renewed.bytes != copy || copyName.empty() || inCopy.damagedLine != 0) {
      update.files[copyName.empty() ? name : copyName] = renewed.bytes;
    }
    if (nowIt != now.stateFiles.end()) update.files[std::string(kShippedRecord) + "/" + name] = shippedNow;
  }
  update.changes = ChangesBetween(before, after, recordFacts.empty() ? factsInPlace : recordFacts,
                                  now.facts);
  // A state file the new set no longer has leaves the record too.
  for (const auto& [upper, found] : recordFiles) {
    if (!now.stateFiles.contains(upper)) update.removed.push_back(std::string(kShippedRecord) + "/" + found);
  }
  update.files[kFacts] = now.facts;
  if (!now.airspace.empty()) update.files[kAirspace] = now.airspace;
  update.files[std::string(kShippedRecord) + "/" + kFacts] = now.facts;
  return update;
}

FolderLock LockDatabase(const std::string& folder, const std::function<void()>& waiting) {
  FolderLock lock = FolderLock::Take(folder, waiting);
  FinishCutShortChange(folder);
  // What a single write killed halfway left (the temporary file of one
  // state file) goes too.
  RemoveAbandonedTemporaries(folder, "");
  RemoveAbandonedTemporaries(folder + "/" + kShippedRecord, "");
  return lock;
}

void ApplyDatabaseUpdate(const std::string& folder, const DatabaseUpdate& update,
                         const FolderChangeSteps& steps) {
  const std::string prefix = std::string(kShippedRecord) + "/";
  const std::string marker = prefix + kFacts;
  FolderChange change;
  auto put = [&](const std::string& name) {
    if (const auto it = update.files.find(name); it != update.files.end()) {
      change.put.push_back({name, it->second});
    }
  };
  // The state files first, then the facts that name their cycle, the
  // record last: the order a reader between two renames may see.
  for (const auto& [name, bytes] : update.files) {
    if (!name.starts_with(prefix) && name != kFacts && name != kAirspace) put(name);
  }
  put(kAirspace);
  put(kFacts);
  for (const auto& [name, bytes] : update.files) {
    if (name.starts_with(prefix) && name != marker) put(name);
  }
  put(marker);
  change.drop = update.removed;
  CommitFolderChange(folder, change, steps);
}

DatabaseFiles ReadDatabaseFiles(const std::string& folder) {
  DatabaseFiles files;
  for (const auto& [upper, name] : Listing(folder, "*.FIL")) {
    files.stateFiles[upper] = Read(folder + "/" + name);
  }
  files.facts = Read(folder + "/" + kFacts);
  return files;
}

std::string KnownShippedFingerprints(const std::string& shippedFolder) {
  std::string lines = Read(shippedFolder + "/SHIPPED.SUM");
  if (!lines.empty() && lines.back() != '\n') lines += "\r\n";
  for (const auto& [name, bytes] : ReadDatabaseFiles(shippedFolder).stateFiles) {
    for (const WaypointTexts& r : RecordsOrNone(bytes, shippedFolder + "/" + name)) {
      lines += StateOf(name) + " " + RecordFingerprint(r) + "\r\n";
    }
  }
  return lines;
}

bool HasShippedRecord(const std::string& folder) {
  const std::string record = folder + "/" + kShippedRecord;
  return !Read(record + "/" + kFacts, 64).empty() || !Listing(record, "*.FIL").empty();
}

void RenewIfShippedIsNewer(const std::string& shippedFolder, const std::string& databaseFolder,
                           const FolderChangeSteps& steps) {
  constexpr std::size_t kLine = 64;
  const std::string installed = CycleOfFacts(Read(shippedFolder + "/" + kFacts, kLine));
  if (installed.empty()) return;  // an installation without facts: nothing to compare
  const std::string made =
      CycleOfFacts(Read(databaseFolder + "/" + kShippedRecord + "/" + kFacts, kLine));
  if (installed == made) return;
  // A copy the pilot brought to a later cycle with qelvor-data stays.
  const std::string inPlace = CycleOfFacts(Read(databaseFolder + "/" + kFacts, kLine));
  if (!made.empty() && installed < made) return;
  if (!inPlace.empty() && installed < inPlace) return;
  DatabaseUpdate update = PlanDatabaseUpdate(databaseFolder, ReadDatabaseFiles(shippedFolder),
                                             KnownShippedFingerprints(shippedFolder));
  // The folder's own airspace, made by an earlier import, gives way to the
  // installed one once that is of a later cycle: the navigation log then
  // reads the installed file.
  constexpr std::size_t kHead = 4096;  // the comment lines before the CYCLE line
  const std::string own = AirspaceCycle(Read(databaseFolder + "/" + kAirspace, kHead));
  const std::string shipped = AirspaceCycle(Read(shippedFolder + "/../map/" + kAirspace, kHead));
  if (!own.empty() && !shipped.empty() && own < shipped) update.removed.push_back(kAirspace);
  ApplyDatabaseUpdate(databaseFolder, update, steps);
}

}  // namespace qelvor::renewal
