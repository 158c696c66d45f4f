#include "install/database_update.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <system_error>

#include "disk/database_renewal.h"
#include "disk/state_file.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_files.h"

namespace qelvor::install {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFacts = "FACTS.TXT";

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
    if (it->is_regular_file() && IsValidDosName(name) && MatchesDosPattern(name, pattern))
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

std::string StateOf(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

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
  const auto copyFiles = Listing(folder, "*.FIL");
  const auto recordFiles = Listing(record, "*.FIL");
  const std::string factsInPlace = Read(folder + "/" + kFacts);
  const std::string recordFacts = Read(record + "/" + kFacts);
  const bool hasRecord = !recordFacts.empty() || !recordFiles.empty();
  update.cycleBefore = CycleOfFacts(factsInPlace.empty() ? recordFacts : factsInPlace);
  update.cycleAfter = CycleOfFacts(now.facts);
  std::set<std::string> legacy;
  if (!hasRecord) {
    for (std::size_t at = 0; at < legacyFingerprints.size();) {
      std::size_t end = legacyFingerprints.find('\n', at);
      if (end == std::string::npos) end = legacyFingerprints.size();
      std::string line = legacyFingerprints.substr(at, end - at);
      if (line.ends_with('\r')) line.pop_back();
      if (!line.empty()) legacy.insert(line);
      at = end + 1;
    }
  }
  std::set<std::string> names;
  for (const auto& [name, bytes] : now.stateFiles) names.insert(name);
  for (const auto& [name, found] : copyFiles) names.insert(name);
  for (const std::string& name : names) {
    const std::string state = StateOf(name);
    const std::string copyName = Lookup(copyFiles, name);
    const auto nowIt = now.stateFiles.find(name);
    const std::string shippedNow = nowIt == now.stateFiles.end() ? "" : nowIt->second;
    const std::string copy = copyName.empty() ? "" : Read(folder + "/" + copyName);
    const std::vector<WaypointTexts> copyRecords = RecordsOrNone(copy, folder + "/" + copyName);
    std::vector<WaypointTexts> shippedBefore;
    if (hasRecord) {
      const std::string recordName = Lookup(recordFiles, name);
      if (!recordName.empty()) {
        shippedBefore = RecordsOrNone(Read(record + "/" + recordName), record + "/" + recordName);
      }
    } else {
      for (const WaypointTexts& r : copyRecords) {
        if (legacy.contains(state + " " + RecordFingerprint(r))) shippedBefore.push_back(r);
      }
    }
    const std::vector<WaypointTexts> nowRecords = RecordsOrNone(shippedNow, name);
    RenewedStateFile renewed = RenewStateFile(shippedBefore, copy, shippedNow);
    const std::vector<WaypointTexts> after = RecordsOrNone(renewed.bytes, name);
    update.states[state] = {Count(copyRecords), Count(after)};
    for (WaypointTexts& kept : renewed.kept) update.kept.push_back({state, std::move(kept)});
    // VORs of the cycle in place that the new one lacks or tunes elsewhere.
    for (const WaypointTexts& old : shippedBefore) {
      if (old.frequency.empty()) continue;
      const auto match = std::find_if(nowRecords.begin(), nowRecords.end(),
                                      [&](const WaypointTexts& n) { return n.ident == old.ident; });
      if (match == nowRecords.end()) {
        update.vorsGone.push_back(state + " " + old.ident + " " + old.name);
      } else if (match->frequency != old.frequency) {
        update.frequencies.push_back(state + " " + old.ident + " " + match->name + " " +
                                     old.frequency + " -> " + match->frequency);
      }
    }
    if (nowIt == now.stateFiles.end() && after.empty()) {
      update.removed.push_back(copyName);
    } else if (renewed.bytes != copy || copyName.empty()) {
      update.files[copyName.empty() ? name : copyName] = renewed.bytes;
    }
    if (nowIt != now.stateFiles.end()) update.files[std::string(kShippedRecord) + "/" + name] = shippedNow;
  }
  if (!now.airspace.empty()) update.files["AIRSPACE.TXT"] = now.airspace;
  update.files[kFacts] = now.facts;
  update.files[std::string(kShippedRecord) + "/" + kFacts] = now.facts;
  return update;
}

void ApplyDatabaseUpdate(const std::string& folder, const DatabaseUpdate& update,
                         const WriteFunction& write) {
  const std::string record = folder + "/" + kShippedRecord;
  std::error_code error;
  fs::create_directories(record, error);
  if (error) throw std::runtime_error(record + ": " + error.message());
  // What a renewal killed halfway left goes first.
  RemoveAbandonedTemporaries(folder, "");
  RemoveAbandonedTemporaries(record, "");
  const std::string prefix = std::string(kShippedRecord) + "/";
  const std::string marker = prefix + kFacts;
  auto put = [&](const std::string& name, const std::string& bytes) {
    const std::string path = folder + "/" + name;
    if (const int failed = ReplaceHostFile(path, bytes, write); failed != 0) {
      throw std::runtime_error(path + ": " + std::strerror(failed));
    }
  };
  // The state files first, then the facts that name their cycle.
  for (const auto& [name, bytes] : update.files) {
    if (!name.starts_with(prefix) && name != kFacts) put(name, bytes);
  }
  for (const std::string& name : update.removed) {
    const std::string path = folder + "/" + name;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
      throw std::runtime_error(path + ": " + std::strerror(errno));
    }
  }
  if (const auto it = update.files.find(kFacts); it != update.files.end()) put(kFacts, it->second);
  for (const auto& [name, bytes] : update.files) {
    if (name.starts_with(prefix) && name != marker) put(name, bytes);
  }
  // A state file the new set no longer has leaves the record too.
  for (const auto& [upper, found] : Listing(record, "*.FIL")) {
    if (!update.files.contains(prefix + upper)) ::unlink((record + "/" + found).c_str());
  }
  if (const auto it = update.files.find(marker); it != update.files.end()) put(marker, it->second);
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

void RenewIfShippedIsNewer(const std::string& shippedFolder, const std::string& databaseFolder,
                           const WriteFunction& write) {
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
  const DatabaseUpdate update = PlanDatabaseUpdate(databaseFolder, ReadDatabaseFiles(shippedFolder),
                                                   Read(shippedFolder + "/SHIPPED.SUM"));
  ApplyDatabaseUpdate(databaseFolder, update, write);
}

}  // namespace qelvor::install
