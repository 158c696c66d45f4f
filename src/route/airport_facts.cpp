#include "route/airport_facts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "platform/files/dos_names.h"
#include "platform/failure.h"

namespace qelvor {
namespace {

constexpr std::string_view kCycleTag = "CYCLE";
constexpr std::array<std::string_view, 15> kHeader = {
    "FAA",    "ICAO",   "STATE",   "ELEV", "TPA", "USE", "TOWER", "RWYLEN",
    "RWYWID", "RWYSURF", "CTAF", "UNICOM", "TWR", "GND", "ATIS"};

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

[[noreturn]] void Damaged(std::size_t lineNumber, const std::string& what) {
  throw std::runtime_error("FACTS.TXT line " + std::to_string(lineNumber) + ": " + what);
}

std::optional<int> Number(std::string_view text, std::size_t lineNumber) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size())
    Damaged(lineNumber, "\"" + std::string(text) + "\" is not a whole number");
  return value;
}

std::string NumberText(const std::optional<int>& value) {
  return value ? std::to_string(*value) : std::string();
}

bool SameState(std::string_view a, std::string_view b) {
  return ToUpperDos(std::string(a)) == ToUpperDos(std::string(b));
}

}  // namespace

std::string CyclesSentence(const AirportFactsTable& table, const CalendarDate& today) {
  const std::string warning = CycleWarning(table.cycle, today);
  return "Waypoint database: airports of the " + table.cycle + " NASR cycle, VORs of the " +
         table.navaidCycle + " cycle" + (warning.empty() ? "" : "; " + warning) + ".";
}

std::string CycleNotice(const AirportFactsTable& table, const CalendarDate& today) {
  const std::string warning = CycleWarning(table.cycle, today);
  if (warning.empty()) return "";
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

AirportFactsTable ParseAirportFacts(std::string_view bytes) {
  AirportFactsTable table;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    const std::vector<std::string_view> f = SplitTabs(line);
    if (lineNumber == 1) {
      if (f.size() < 2 || f.size() > 3 || f[0] != kCycleTag || f[1].empty())
        Damaged(1, "no CYCLE line");
      table.cycle = std::string(f[1]);
      table.navaidCycle = f.size() == 3 && !f[2].empty() ? std::string(f[2]) : table.cycle;
      continue;
    }
    if (lineNumber == 2) {
      if (f.size() != kHeader.size() || !std::equal(f.begin(), f.end(), kHeader.begin()))
        Damaged(2, "not the facts header");
      continue;
    }
    if (line.empty()) continue;
    if (f.size() != kHeader.size())
      Damaged(lineNumber, std::to_string(f.size()) + " fields, not " +
                              std::to_string(kHeader.size()));
    AirportFacts a;
    a.faaId = std::string(f[0]);
    a.icaoId = std::string(f[1]);
    a.state = std::string(f[2]);
    a.elevationFt = Number(f[3], lineNumber);
    a.patternAltitudeFt = Number(f[4], lineNumber);
    a.publicUse = f[5] != "PR";
    a.towered = f[6] == "Y";
    a.runwayLengthFt = Number(f[7], lineNumber);
    a.runwayWidthFt = Number(f[8], lineNumber);
    a.runwaySurface = std::string(f[9]);
    a.ctaf = std::string(f[10]);
    a.unicom = std::string(f[11]);
    a.tower = std::string(f[12]);
    a.ground = std::string(f[13]);
    a.atis = std::string(f[14]);
    if (a.faaId.empty() || a.state.empty()) Damaged(lineNumber, "no identifier or state");
    table.airports.push_back(std::move(a));
  }
  if (lineNumber < 2) Damaged(lineNumber + 1, "the file ends before its header");
  return table;
}

std::string AirportFactsBytes(const AirportFactsTable& table) {
  std::string out = std::string(kCycleTag) + "\t" + table.cycle;
  if (!table.navaidCycle.empty() && table.navaidCycle != table.cycle) out += "\t" + table.navaidCycle;
  out += "\r\n";
  for (std::size_t i = 0; i < kHeader.size(); ++i) {
    if (i > 0) out += '\t';
    out += kHeader[i];
  }
  out += "\r\n";
  for (const AirportFacts& a : table.airports) {
    const std::array<std::string, 15> f = {a.faaId,
                                           a.icaoId,
                                           a.state,
                                           NumberText(a.elevationFt),
                                           NumberText(a.patternAltitudeFt),
                                           a.publicUse ? "PU" : "PR",
                                           a.towered ? "Y" : "N",
                                           NumberText(a.runwayLengthFt),
                                           NumberText(a.runwayWidthFt),
                                           a.runwaySurface,
                                           a.ctaf,
                                           a.unicom,
                                           a.tower,
                                           a.ground,
                                           a.atis};
    for (std::size_t i = 0; i < f.size(); ++i) {
      if (i > 0) out += '\t';
      out += f[i];
    }
    out += "\r\n";
  }
  return out;
}

std::optional<AirportFactsTable> ReadAirportFacts(const DosFiles& files,
                                                  const std::string& dataPath) {
  const std::string name = AirportFactsFileName(dataPath);
  if (!files.FileExists(name)) return std::nullopt;
  const std::string bytes = files.ReadFileStart(name, kMaxFactsBytes + 1);
  if (bytes.size() > kMaxFactsBytes)
    throw std::runtime_error("FACTS.TXT is larger than " + std::to_string(kMaxFactsBytes >> 20) +
                             " MiB: no facts file is that large");
  return ParseAirportFacts(bytes);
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
