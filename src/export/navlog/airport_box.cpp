#include "export/navlog/airport_box.h"

#include <algorithm>

namespace qelvor::exporting {
namespace {

// Several frequencies of one use, separated by blanks in the facts, the
// primary first: "118.2, 128.425".
std::string Listed(const std::string& frequencies) {
  std::string list;
  std::size_t at = 0;
  while (at < frequencies.size()) {
    const std::size_t blank = std::min(frequencies.find(' ', at), frequencies.size());
    if (blank > at) list += (list.empty() ? "" : ", ") + frequencies.substr(at, blank - at);
    at = blank + 1;
  }
  return list;
}

std::string First(const std::string& frequencies) { return frequencies.substr(0, frequencies.find(' ')); }

void Add(std::vector<std::string>& lines, const std::string& label, const std::string& frequencies,
         const std::string& sector = "") {
  const std::string list = Listed(frequencies);
  if (list.empty()) return;
  lines.push_back(label + " " + list + (sector.empty() ? "" : " (" + sector + ")"));
}

std::string RunwayLine(const Runway& r) {
  std::string line = "RWY " + r.id;
  line += r.lengthFt ? "  " + std::to_string(*r.lengthFt) + " FT" : "  length not published";
  if (!r.surface.empty()) line += " " + r.surface;
  std::string right;
  for (const RunwayEnd& end : r.ends)
    if (end.rightTraffic) right += (right.empty() ? "" : ", ") + end.id;
  if (!right.empty()) line += "  right traffic " + right;
  return line;
}

// The tower, the CTAF where it is another frequency (or the field has no
// tower), and UNICOM where it is not the CTAF's.
void Field(std::vector<std::string>& lines, const AirportFacts& a) {
  const bool tower = a.towered && !a.tower.empty();
  if (tower) Add(lines, "TOWER", a.tower);
  // A CTAF on the tower's frequency is the tower's when it is closed.
  const bool ctaf = !a.ctaf.empty() && !(tower && (" " + a.tower + " ").find(" " + First(a.ctaf) + " ") != std::string::npos);
  const bool unicomIsCtaf = !a.unicom.empty() && Listed(a.unicom) == Listed(a.ctaf);
  if (ctaf) Add(lines, unicomIsCtaf ? "CTAF/UNICOM" : "CTAF", a.ctaf);
  if (!a.unicom.empty() && !(ctaf && unicomIsCtaf)) Add(lines, "UNICOM", a.unicom);
}

}  // namespace

AirportBox BoxOf(AirportRole role, const std::string& ident, const AirportFacts* facts) {
  AirportBox box;
  box.role = role == AirportRole::Departure ? "DEPARTURE" : role == AirportRole::Destination ? "DESTINATION" : "ALTERNATE";
  box.title = ident;
  if (!facts) {
    box.lines.push_back("not in the database's airport facts");
    return box;
  }
  const AirportFacts& a = *facts;
  if (!a.icaoId.empty() && a.icaoId != ident) box.title += "  " + a.icaoId;
  box.lines.push_back((a.elevationFt ? "ELEV " + std::to_string(*a.elevationFt) + " FT" : "ELEV not published") +
                      ", " +
                      (a.patternAltitudeFt ? "TPA " + std::to_string(*a.patternAltitudeFt) + " FT MSL"
                                           : "TPA not published"));
  for (const Runway& r : a.runways) box.lines.push_back(RunwayLine(r));
  // A database of facts without the runways has the longest one.
  if (a.runways.empty() && a.runwayLengthFt)
    box.lines.push_back("RWY longest  " + std::to_string(*a.runwayLengthFt) + " FT" +
                        (a.runwaySurface.empty() ? "" : " " + a.runwaySurface));

  std::vector<std::string>& lines = box.lines;
  Add(lines, "ATIS/AWOS", a.atis);
  // A broadcast on a NAV frequency is listened to, never called.
  if (!a.atisNav.empty()) lines.push_back("ATIS/AWOS " + Listed(a.atisNav) + " heard on NAV");
  const bool departure = !a.departure.empty();
  const bool approach = !a.approach.empty();
  if (role == AirportRole::Departure) {
    Add(lines, "CLEARANCE", a.clearance);
    Add(lines, "GROUND", a.ground);
    Field(lines, a);
    if (departure) Add(lines, "DEPARTURE", a.departure, a.departureSector);
    else Add(lines, "APPROACH", a.approach, a.approachSector);
  } else {
    if (approach) Add(lines, "APPROACH", a.approach, a.approachSector);
    else Add(lines, "DEPARTURE", a.departure, a.departureSector);
    Field(lines, a);
    Add(lines, "GROUND", a.ground);
  }
  return box;
}

std::string CallFrequencies(const AirportFacts& a) {
  std::string call = a.towered && !a.tower.empty() ? a.tower : !a.ctaf.empty() ? a.ctaf : a.unicom;
  call = First(call);
  const std::string atis = First(a.atis);
  if (call.empty()) return atis;
  return atis.empty() ? call : call + "\n" + atis;
}

}  // namespace qelvor::exporting
