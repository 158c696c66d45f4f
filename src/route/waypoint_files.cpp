#include "route/waypoint_files.h"

#include "route/airport_facts.h"
#include "route/earth.h"

#include "platform/files/dos_names.h"
#include "platform/files/folder_transaction.h"
#include "platform/failure.h"

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace qelvor {
namespace {

// A number field is read up to its first blank (FieldReader::ReadNumber);
// what follows the blank would start the next field.
std::string_view AsReadBack(std::string_view numberText) {
  return numberText.substr(0, numberText.find(' '));
}

// The order and kind of a record's fields after the identifier, written
// once for every reader: each field is handed to text or to number as it
// comes, with the record's member it fills.
template <class Record, class Text, class Number>
void FieldsAfterIdent(Record& r, Text&& text, Number&& number) {
  text(r.name);
  number(r.latDeg);
  number(r.latMin);
  number(r.lonDeg);
  number(r.lonMin);
  number(r.variation);
  text(r.frequency);
}

// The seven fields after the identifier, the numbers read as numbers.
void ReadRestOfRecord(FieldReader& reader, WaypointRecord& r) {
  FieldsAfterIdent(
      r, [&](std::string& field) { field = reader.ReadText(); },
      [&](float& field) { field = reader.ReadDecimalNumber(); });
}

// The seven fields after the identifier passed over unread (a number is
// not checked), for the records a scan does not want.
void SkipRestOfRecord(FieldReader& reader) {
  struct Unread {
    char name, latDeg, latMin, lonDeg, lonMin, variation, frequency;
  } unread{};
  FieldsAfterIdent(
      unread, [&](char) { reader.SkipText(); }, [&](char) { reader.SkipNumber(); });
}

// The identifier behind an ICAO form, or "" when ident is none. Only the
// prefixes of the contiguous states and of Alaska and Hawaii are known.
std::string WithoutIcaoPrefix(const std::string& ident, const std::string& state) {
  if (ident.size() != 4) return "";
  for (char c : ident)
    if (c < 'A' || c > 'Z') return "";
  const std::string upperState = ToUpperDos(state);
  const bool pacific = upperState == "AK" || upperState == "HI";
  if (ident[0] == 'K' || (ident[0] == 'P' && pacific)) return ident.substr(1);
  return "";
}

// The first record whose identifier is wanted[0]; when none is, the first
// whose identifier is wanted[1], and so on. wanted[0] is the identifier as
// asked for and matches even when empty, as the file's field may be; an
// empty alternate stands for none and matches nothing.
// The scan stops at wanted[0]'s record, so a file damaged further on fails
// only when the whole file had to be read.
std::optional<WaypointRecord> Scan(const DosFiles& files, const std::string& dataPath,
                                   const std::string& state,
                                   const std::vector<std::string>& wanted) {
  // No state names no file: the pilot is told the file was not found, as
  // for any state without a database.
  if (state.empty()) throw Failure{err::kFileNotFound};
  // The whole file is read at once, so nothing stays open whatever fails
  // later in the scan.
  FieldReader reader(ReadStateFileBytes(files, WaypointFileName(dataPath, state)));
  std::optional<WaypointRecord> best;
  std::size_t bestRank = wanted.size();
  while (!reader.AtEnd()) {
    // Only the identifier decides; the other fields of a record that is not
    // the one asked for are passed over unread.
    WaypointRecord record;
    record.ident = reader.ReadText();
    std::size_t rank = 0;
    while (rank < bestRank && ((rank > 0 && wanted[rank].empty()) || record.ident != wanted[rank]))
      ++rank;
    if (rank >= bestRank) {
      SkipRestOfRecord(reader);
      continue;
    }
    ReadRestOfRecord(reader, record);
    if (rank == 0) return record;
    best = std::move(record);
    bestRank = rank;
  }
  return best;
}

}  // namespace

std::string ReadStateFileBytes(const DosFiles& files, const std::string& dosPath) {
  std::string bytes = files.ReadFileStart(dosPath, kMaxStateFileBytes + 1);
  if (bytes.size() > kMaxStateFileBytes) throw Failure{err::kOutOfMemory};
  return bytes;
}

std::string WaypointFileName(const std::string& dataPath, const std::string& state) {
  return dataPath + state + ".FIL";
}

WaypointRecord ReadWaypointRecord(FieldReader& reader) {
  WaypointRecord r;
  r.ident = reader.ReadText();
  ReadRestOfRecord(reader, r);
  return r;
}

WaypointTexts ReadWaypointTexts(FieldReader& reader) {
  WaypointTexts t;
  t.ident = reader.ReadText();
  const auto asText = [&](std::string& field) { field = reader.ReadText(); };
  FieldsAfterIdent(t, asText, asText);
  return t;
}

std::optional<WaypointRecord> LookupWaypoint(const DosFiles& files, const std::string& dataPath,
                                             const std::string& ident, const std::string& state) {
  return Scan(files, dataPath, state, {ident});
}

std::optional<WaypointRecord> FindWaypoint(const DosFiles& files, const std::string& dataPath,
                                           const std::string& ident, const std::string& state) {
  std::string prefixed = WithoutIcaoPrefix(ident, state);
  // Only an identifier of ICAO length can be one; the facts are read only
  // for those, and only when the state file does not hold it as typed.
  if (ident.size() != 4) return Scan(files, dataPath, state, {ident, prefixed});
  if (auto typed = Scan(files, dataPath, state, {ident})) return typed;
  // Only the two airports the rules ask about are read.
  const std::optional<AirportFactsTable> facts = ReadAirportFactsIfReadable(
      files, dataPath, [&](std::string_view faa, std::string_view icao, std::string_view st) {
        return SameDosName(std::string(st), state) && (icao == ident || faa == prefixed);
      });
  if (!facts) return Scan(files, dataPath, state, {"", prefixed});
  std::string charted;
  if (const AirportFacts* airport = FindByIcaoId(*facts, ident, state)) charted = airport->faaId;
  // The prefix rule is for fields the ICAO gives no identifier: FAI is
  // PAFA, never PFAI.
  if (const AirportFacts* airport = FindByFaaId(*facts, prefixed, state);
      airport != nullptr && !airport->icaoId.empty()) {
    prefixed.clear();
  }
  if (charted.empty() && prefixed.empty()) return std::nullopt;
  return Scan(files, dataPath, state, {"", charted, prefixed});
}

bool OnGlobe(float degrees, float minutes, float limit) {
  return std::fabs(degrees) <= limit && std::fabs(minutes) < 60.0f &&
         std::fabs(DecimalDegrees(degrees, minutes)) <= limit;
}

bool PositionOnGlobe(const WaypointRecord& r) {
  return OnGlobe(r.latDeg, r.latMin, 90.0f) && OnGlobe(r.lonDeg, r.lonMin, 180.0f);
}

std::array<const std::string*, 8> FieldsInFileOrder(const WaypointTexts& t) {
  return {&t.ident,  &t.name,   &t.latDeg,    &t.latMin,
          &t.lonDeg, &t.lonMin, &t.variation, &t.frequency};
}

void WriteWaypointLine(FieldWriter& writer, const WaypointTexts& t) {
  for (const std::string* field : FieldsInFileOrder(t)) writer.Text(*field);
  writer.EndLine();
}

void AppendWaypoint(DosFiles& files, const std::string& dataPath, const std::string& state,
                    const WaypointTexts& texts, std::string& listingCopyOf) {
  listingCopyOf.clear();
  const WaypointTexts stored{texts.ident,
                             texts.name,
                             std::string(AsReadBack(texts.latDeg)),
                             std::string(AsReadBack(texts.latMin)),
                             std::string(AsReadBack(texts.lonDeg)),
                             std::string(AsReadBack(texts.lonMin)),
                             std::string(AsReadBack(texts.variation)),
                             texts.frequency};
  FieldWriter line;
  WriteWaypointLine(line, stored);
  const std::string name = WaypointFileName(dataPath, state);
  // A renewal of the database under way finishes first: the waypoint goes
  // into the new cycle's file, never into one about to be replaced.
  const FolderLock lock = LockForOwnWrite(files, name);
  files.AppendText(name, line.Bytes());
}

}  // namespace qelvor
