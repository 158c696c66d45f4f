#include "route/airport_facts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/files/dos_names.h"
#include "platform/files/mapped_file.h"
#include "platform/failure.h"

namespace qelvor {
namespace {

constexpr std::string_view kCycleTag = "CYCLE";
constexpr std::size_t kEarlierFields = 15;  // the layout before ATISNAV
constexpr std::array<std::string_view, 21> kHeader = {
    "FAA",    "ICAO",    "STATE", "ELEV",   "TPA", "USE",      "TOWER",
    "RWYLEN", "RWYWID",  "RWYSURF", "CTAF", "UNICOM", "TWR",   "GND",
    "ATIS",   "ATISNAV", "CD",    "APCH",   "APCHSECT", "DEP", "DEPSECT"};
constexpr std::array<std::string_view, 20> kRunwayHeader = {
    "STATE", "FAA", "RWY",  "LEN",  "WID", "SURF", "END", "HDG", "DTHR", "TORA",
    "LDA",   "RT",  "THR",  "END",  "HDG", "DTHR", "TORA", "LDA", "RT",  "THR"};
constexpr std::size_t kEndFields = 7;
constexpr std::size_t kFirstEnd = 6;

std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

template <std::size_t N>
bool IsHeader(const std::vector<std::string_view>& f, const std::array<std::string_view, N>& header,
              std::size_t count) {
  return f.size() == count && std::equal(f.begin(), f.end(), header.begin());
}

template <std::size_t N>
std::string HeaderLine(const std::array<std::string_view, N>& header) {
  std::string out;
  for (const std::string_view h : header) out += (out.empty() ? "" : "\t") + std::string(h);
  return out + "\r\n";
}

[[noreturn]] void Damaged(const std::string& where, const std::string& what) {
  throw std::runtime_error("FACTS.TXT " + where + ": " + what);
}

std::string LineName(std::size_t lineNumber) { return "line " + std::to_string(lineNumber); }

std::optional<int> Number(std::string_view text, const std::string& where) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size())
    Damaged(where, "\"" + std::string(text) + "\" is not a whole number");
  return value;
}

std::string NumberText(const std::optional<int>& value) {
  return value ? std::to_string(*value) : std::string();
}

std::string HeadingText(const std::optional<double>& value) {
  return value ? std::to_string(std::lround(*value)) : std::string();
}

bool SameState(std::string_view a, std::string_view b) {
  return ToUpperDos(std::string(a)) == ToUpperDos(std::string(b));
}

void AppendLine(std::string& out, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += '\t';
    out += fields[i];
  }
  out += "\r\n";
}

Runway RunwayOfLine(const std::vector<std::string_view>& f, const std::string& where) {
  if (f.size() != kRunwayHeader.size())
    Damaged(where, std::to_string(f.size()) + " fields, not " + std::to_string(kRunwayHeader.size()));
  Runway r;
  r.id = std::string(f[2]);
  r.lengthFt = Number(f[3], where);
  r.widthFt = Number(f[4], where);
  r.surface = std::string(f[5]);
  for (std::size_t at = kFirstEnd; at < f.size(); at += kEndFields) {
    if (f[at].empty()) continue;
    RunwayEnd e;
    e.id = std::string(f[at]);
    if (const std::optional<int> heading = Number(f[at + 1], where)) e.trueHeadingDeg = *heading;
    e.displacedThresholdFt = Number(f[at + 2], where);
    e.toraFt = Number(f[at + 3], where);
    e.ldaFt = Number(f[at + 4], where);
    e.rightTraffic = f[at + 5] == "Y";
    e.thresholdElevationFt = Number(f[at + 6], where);
    r.ends.push_back(std::move(e));
  }
  return r;
}

std::vector<std::string> RunwayFields(const AirportFacts& a, const Runway& r) {
  std::vector<std::string> f = {a.state, a.faaId, r.id, NumberText(r.lengthFt),
                                NumberText(r.widthFt), r.surface};
  for (std::size_t i = 0; i < 2; ++i) {
    if (i >= r.ends.size()) {
      f.insert(f.end(), kEndFields, "");
      continue;
    }
    const RunwayEnd& e = r.ends[i];
    f.insert(f.end(), {e.id, HeadingText(e.trueHeadingDeg), NumberText(e.displacedThresholdFt),
                       NumberText(e.toraFt), NumberText(e.ldaFt), e.rightTraffic ? "Y" : "N",
                       NumberText(e.thresholdElevationFt)});
  }
  return f;
}

// The start of the line that holds byte `at` of the lines.
std::size_t LineStart(std::string_view lines, std::size_t at) {
  const std::size_t newline = at == 0 ? std::string_view::npos : lines.rfind('\n', at - 1);
  return newline == std::string_view::npos ? 0 : newline + 1;
}

// The line at `at` of `lines`, its line end included.
std::string_view LineOf(std::string_view lines, std::size_t at) {
  if (at >= lines.size()) return {};
  const std::size_t end = lines.find('\n', at);
  return lines.substr(at, end == std::string_view::npos ? lines.size() - at : end + 1 - at);
}

// The start of the first line of ordered `lines` for which `before` is
// false, found by halving; lines.size() when every line is before.
template <typename Before>
std::size_t FirstLineNotBefore(std::string_view lines, const Before& before) {
  std::size_t lo = 0, hi = lines.size();
  while (lo < hi) {
    const std::size_t line = LineStart(lines, lo + (hi - lo) / 2);
    if (before(LineOf(lines, line))) {
      const std::size_t next = lines.find('\n', line);
      lo = next == std::string_view::npos ? lines.size() : next + 1;
    } else {
      hi = line;
    }
  }
  return lo;
}

}  // namespace

namespace {

// What a document says of the VORs' cycle where it is not the airports':
// empty while it is in force.
std::string NavaidWarning(const AirportFactsTable& table, const CalendarDate& today) {
  if (table.navaidCycle.empty() || table.navaidCycle == table.cycle) return "";
  const std::string warning = CycleWarning(table.navaidCycle, today);
  return warning.empty() ? "" : "the VORs' cycle " + warning;
}

}  // namespace

std::string CyclesSentence(const AirportFactsTable& table, const CalendarDate& today) {
  const std::string warning = CycleWarning(table.cycle, today);
  const std::string vors = NavaidWarning(table, today);
  return "Waypoint database: airports of the " + table.cycle + " NASR cycle, VORs of the " +
         table.navaidCycle + " cycle" + (warning.empty() ? "" : "; " + warning) +
         (vors.empty() ? "" : "; " + vors) + ".";
}

std::string CycleNotice(const AirportFactsTable& table, const CalendarDate& today) {
  const std::string warning = CycleWarning(table.cycle, today);
  if (warning.empty()) {
    // Airports in force beside VORs of an expired cycle: a VOR's frequency
    // may have changed since.
    const std::string vors = NavaidWarning(table, today);
    if (vors.empty()) return "";
    return "the waypoint database's VORs are of NASR cycle " + table.navaidCycle + ", " +
           vors.substr(std::string("the VORs' cycle ").size()) +
           ": qelvor-data --nasr renews them from the FAA's current 28 Day NASR Subscription";
  }
  const std::optional<CalendarDate> effective =
      ParseCycleDate(table.cycle.substr(0, table.cycle.find(' ')));
  const CycleStanding standing = StandingOf(*effective, today);  // a date, or no warning
  std::string line = "the waypoint database's NASR cycle " + table.cycle + " ";
  if (standing.kind == CycleStanding::Kind::Preview) return line + "is " + warning;
  line += warning;
  line += " (" + std::to_string(standing.cyclesBehind) +
          (standing.cyclesBehind == 1 ? " cycle" : " cycles") + " behind)";
  return line + ": qelvor-data --nasr renews it from the FAA's current 28 Day NASR Subscription";
}

std::string AirportFactsFileName(const std::string& dataPath) { return dataPath + "FACTS.TXT"; }

AirportFactsTable ParseAirportFacts(std::string_view bytes) { return ParseAirportFacts(bytes, AirportFactsWanted{}); }

AirportFactsTable ParseAirportFacts(std::string_view bytes, const AirportsOfStates& wanted) {
  // The file's own head, the wanted airports' lines and their runways'
  // make a small file of the same layout, which the one parser reads and
  // checks as it would the whole. Both parts are ordered by state, then
  // FAA identifier, so each airport is found by halving.
  std::size_t head = bytes.find('\n');
  if (head != std::string_view::npos) head = bytes.find('\n', head + 1);
  if (head == std::string_view::npos) return ParseAirportFacts(bytes);
  ++head;
  std::size_t runways = bytes.find("\nSTATE\t", head - 1);
  runways = runways == std::string_view::npos ? bytes.size() : runways + 1;
  const std::string_view airports = bytes.substr(head, runways - head);
  const std::string_view runwayPart = bytes.substr(runways);
  const std::size_t runwayBody = std::min(runwayPart.size(), runwayPart.find('\n') + 1);
  std::string small(bytes.substr(0, head));
  std::vector<std::pair<std::string, std::string>> runwayLines;  // by key, as RunwaysOf halves them
  for (const auto& [faaId, givenState] : wanted) {
    const std::string state = ToUpperDos(givenState);
    // An airport line's (state, identifier): its third and first fields.
    const auto airportKey = [](std::string_view line) {
      const std::size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
      if (c == std::string_view::npos) return std::pair<std::string_view, std::string_view>{};
      return std::pair{line.substr(b + 1, c - b - 1), line.substr(0, a)};
    };
    const std::pair<std::string_view, std::string_view> key{state, faaId};
    const std::size_t at = FirstLineNotBefore(airports, [&](std::string_view line) {
      return airportKey(line) < key;
    });
    const std::string_view line = LineOf(airports, at);
    if (at >= airports.size() || airportKey(line) != key) continue;
    small += line;
    if (!small.ends_with('\n')) small += "\r\n";
    const std::string prefix = state + "\t" + faaId + "\t";
    const std::string_view body = runwayPart.substr(runwayBody);
    std::string& chunk = runwayLines.emplace_back(prefix, "").second;
    for (std::size_t r = FirstLineNotBefore(body, [&](std::string_view l) { return l.substr(0, prefix.size()) < prefix; });
         r < body.size() && body.compare(r, prefix.size(), prefix) == 0;) {
      const std::string_view runway = LineOf(body, r);
      chunk += runway;
      if (!chunk.ends_with('\n')) chunk += "\r\n";
      r += runway.size();
    }
  }
  if (!runwayPart.empty()) {
    small += runwayPart.substr(0, runwayBody);
    std::sort(runwayLines.begin(), runwayLines.end());
    runwayLines.erase(std::unique(runwayLines.begin(), runwayLines.end()), runwayLines.end());
    for (const auto& [key, chunk] : runwayLines) small += chunk;
  }
  return ParseAirportFacts(small);
}

AirportFactsTable ParseAirportFacts(std::string_view bytes, const AirportFactsWanted& wanted) {
  AirportFactsTable table;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  std::size_t fields = kHeader.size();
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    if (wanted && lineNumber > 2 && !line.empty() && !line.starts_with("STATE\t")) {
      // The first three fields alone decide; a line left out costs its scan.
      const std::size_t a = line.find('\t');
      const std::size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
      const std::size_t c = b == std::string_view::npos ? b : line.find('\t', b + 1);
      if (c != std::string_view::npos &&
          !wanted(line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1, c - b - 1)))
        continue;
    }
    const std::string where = LineName(lineNumber);
    const std::vector<std::string_view> f = SplitTabs(line);
    if (lineNumber == 1) {
      if (f.size() < 2 || f.size() > 3 || f[0] != kCycleTag || f[1].empty())
        Damaged(where, "no CYCLE line");
      table.cycle = std::string(f[1]);
      table.navaidCycle = f.size() == 3 && !f[2].empty() ? std::string(f[2]) : table.cycle;
      continue;
    }
    if (lineNumber == 2) {
      if (IsHeader(f, kHeader, kEarlierFields)) fields = kEarlierFields;
      else if (!IsHeader(f, kHeader, kHeader.size())) Damaged(where, "not the facts header");
      continue;
    }
    if (line.empty()) continue;
    if (IsHeader(f, kRunwayHeader, kRunwayHeader.size())) {
      // The runways are read when asked for, one airport at a time.
      table.runwayLines = std::string(bytes.substr(std::min(start, bytes.size())));
      break;
    }
    if (f.size() != fields)
      Damaged(where, std::to_string(f.size()) + " fields, not " + std::to_string(fields));
    AirportFacts a;
    a.faaId = std::string(f[0]);
    a.icaoId = std::string(f[1]);
    a.state = std::string(f[2]);
    a.elevationFt = Number(f[3], where);
    a.patternAltitudeFt = Number(f[4], where);
    a.publicUse = f[5] != "PR";
    a.towered = f[6] == "Y";
    a.runwayLengthFt = Number(f[7], where);
    a.runwayWidthFt = Number(f[8], where);
    a.runwaySurface = std::string(f[9]);
    a.ctaf = std::string(f[10]);
    a.unicom = std::string(f[11]);
    a.tower = std::string(f[12]);
    a.ground = std::string(f[13]);
    a.atis = std::string(f[14]);
    if (fields == kHeader.size()) {
      a.atisNav = std::string(f[15]);
      a.clearance = std::string(f[16]);
      a.approach = std::string(f[17]);
      a.approachSector = std::string(f[18]);
      a.departure = std::string(f[19]);
      a.departureSector = std::string(f[20]);
    }
    if (a.faaId.empty() || a.state.empty()) Damaged(where, "no identifier or state");
    table.airports.push_back(std::move(a));
  }
  if (lineNumber < 2) Damaged(LineName(lineNumber + 1), "the file ends before its header");
  return table;
}

std::string AirportFactsBytes(const AirportFactsTable& table) {
  std::string out = std::string(kCycleTag) + "\t" + table.cycle;
  if (!table.navaidCycle.empty() && table.navaidCycle != table.cycle) out += "\t" + table.navaidCycle;
  out += "\r\n" + HeaderLine(kHeader);
  for (const AirportFacts& a : table.airports) {
    AppendLine(out, {a.faaId, a.icaoId, a.state, NumberText(a.elevationFt),
                     NumberText(a.patternAltitudeFt), a.publicUse ? "PU" : "PR",
                     a.towered ? "Y" : "N", NumberText(a.runwayLengthFt),
                     NumberText(a.runwayWidthFt), a.runwaySurface, a.ctaf, a.unicom, a.tower,
                     a.ground, a.atis, a.atisNav, a.clearance, a.approach, a.approachSector,
                     a.departure, a.departureSector});
  }
  out += HeaderLine(kRunwayHeader);
  for (const AirportFacts& a : table.airports) {
    // A table read from a file holds its runways as the file's lines.
    const std::vector<Runway> runways =
        a.runways.empty() && !table.runwayLines.empty() ? RunwaysOf(table, a.faaId, a.state) : a.runways;
    for (const Runway& r : runways) AppendLine(out, RunwayFields(a, r));
  }
  return out;
}

std::vector<Runway> RunwaysOf(const AirportFactsTable& table, std::string_view faaId,
                              std::string_view state) {
  if (const AirportFacts* a = FindByFaaId(table, faaId, state); a && !a->runways.empty())
    return a->runways;
  const std::string_view lines = table.runwayLines;
  // The lines are ordered by their "STATE<TAB>FAA<TAB>" prefix, which
  // orders bytes as the table orders state and identifier: the first line
  // not before the key is found by halving.
  const std::string key = ToUpperDos(std::string(state)) + "\t" + std::string(faaId) + "\t";
  std::size_t lo = 0, hi = lines.size();
  while (lo < hi) {
    const std::size_t line = LineStart(lines, lo + (hi - lo) / 2);
    if (lines.compare(line, key.size(), key) < 0) {
      const std::size_t next = lines.find('\n', line);
      lo = next == std::string_view::npos ? lines.size() : next + 1;
    } else {
      hi = line;
    }
  }
  std::vector<Runway> out;
  for (std::size_t at = lo; at < lines.size() && lines.compare(at, key.size(), key) == 0;) {
    std::size_t end = lines.find('\n', at);
    if (end == std::string_view::npos) end = lines.size();
    std::string_view line = lines.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    out.push_back(RunwayOfLine(SplitTabs(line), "runway line of " + std::string(faaId)));
    at = end + 1;
  }
  return out;
}

std::optional<AirportFactsTable> ReadAirportFacts(const DosFiles& files,
                                                  const std::string& dataPath) {
  return ReadAirportFacts(files, dataPath, AirportFactsWanted{});
}

std::optional<AirportFactsTable> ReadAirportFacts(const DosFiles& files, const std::string& dataPath,
                                                  const AirportFactsWanted& wanted) {
  const std::string name = AirportFactsFileName(dataPath);
  if (!files.FileExists(name)) return std::nullopt;
  const std::string bytes = files.ReadFileStart(name, kMaxFactsBytes + 1);
  if (bytes.size() > kMaxFactsBytes)
    throw std::runtime_error("FACTS.TXT is larger than " + std::to_string(kMaxFactsBytes >> 20) +
                             " MiB: no facts file is that large");
  return ParseAirportFacts(bytes, wanted);
}

std::optional<AirportFactsTable> ReadAirportFacts(const DosFiles& files, const std::string& dataPath,
                                                  const AirportsOfStates& wanted) {
  const std::string name = AirportFactsFileName(dataPath);
  if (!files.FileExists(name)) return std::nullopt;
  // Mapped, the halving reads a few pages of the file; what cannot be
  // mapped is read whole, which says what is wrong with it.
  if (const MappedHostFile mapped = MappedHostFile::Open(files.HostPath(name), kMaxFactsBytes);
      mapped.Mapped()) {
    return ParseAirportFacts(mapped.Bytes(), wanted);
  }
  const std::string bytes = files.ReadFileStart(name, kMaxFactsBytes + 1);
  if (bytes.size() > kMaxFactsBytes)
    throw std::runtime_error("FACTS.TXT is larger than " + std::to_string(kMaxFactsBytes >> 20) +
                             " MiB: no facts file is that large");
  return ParseAirportFacts(bytes, wanted);
}

std::optional<AirportFactsTable> ReadAirportFactsIfReadable(const DosFiles& files, const std::string& dataPath,
                                                            const AirportFactsWanted& wanted) {
  try {
    return ReadAirportFacts(files, dataPath, wanted);
  } catch (const Failure&) {
  } catch (const std::runtime_error&) {
  }
  return std::nullopt;
}

std::optional<AirportFactsTable> ReadAirportFactsCycles(const DosFiles& files,
                                                        const std::string& dataPath) {
  // The CYCLE line is some 30 bytes; the header after it is read too, so
  // that a file that is no facts file is told as the whole read tells it.
  constexpr std::size_t kStart = 4096;
  const std::string name = AirportFactsFileName(dataPath);
  if (!files.FileExists(name)) return std::nullopt;
  std::string bytes = files.ReadFileStart(name, kStart);
  std::size_t second = bytes.find('\n');
  if (second != std::string::npos) second = bytes.find('\n', second + 1);
  if (second != std::string::npos) bytes.resize(second + 1);
  return ParseAirportFacts(bytes, [](std::string_view, std::string_view, std::string_view) { return false; });
}

const AirportFacts* FindByFaaId(const AirportFactsTable& table, std::string_view faaId,
                                std::string_view state) {
  for (const AirportFacts& a : table.airports)
    if (a.faaId == faaId && SameState(a.state, state)) return &a;
  return nullptr;
}

const AirportFacts* FindByIcaoId(const AirportFactsTable& table, std::string_view icaoId,
                                 std::string_view state) {
  if (icaoId.empty()) return nullptr;
  for (const AirportFacts& a : table.airports)
    if (a.icaoId == icaoId && SameState(a.state, state)) return &a;
  return nullptr;
}

}  // namespace qelvor
