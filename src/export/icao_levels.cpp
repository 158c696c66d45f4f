#include "export/icao_levels.h"

#include <cstddef>

#include "export/export_error.h"
#include "export/icao_text.h"

namespace qelvor::exporting {
namespace {

using namespace icao;

// A change of speed and level (Doc 4444 Appendix 2, item 15): N and four
// digits of knots, then a level in the US form.
std::string SpeedAndLevel(const std::string& text, const std::string& rules,
                          const std::string& given) {
  const std::string option = "--change " + given;
  if (text.size() < 5 || text[0] != 'N' || !AllDigits(text.substr(1, 4)) ||
      Number(text.substr(1, 4)) == 0)
    throw ExportError(option + ": the speed after the \"/\" is N and four digits of knots"
                               " (POINT/N0110A065)");
  return text.substr(0, 5) + IcaoLevel(text.substr(5), rules, option);
}

}  // namespace

std::string IcaoLevel(const std::string& option, const std::string& rules,
                      const std::string& name) {
  const std::string level = Upper(option);
  const bool form = level.size() == 4 && (level[0] == 'A' || level[0] == 'F') &&
                    AllDigits(level.substr(1));
  if (!form)
    throw ExportError(name + " " + Quoted(option) +
                      ": A and three digits (hundreds of feet) or F and three digits");
  const int hundreds = Number(level.substr(1));
  if (hundreds < 10 || hundreds > 250)
    throw ExportError(name + " " + Quoted(option) +
                      ": the message takes 1,000 ft to flight level 250 (A010 to F250)");
  // AIM 5-1-9, item 15: the US files altitudes below 18,000 ft and flight
  // levels from there up.
  if (level[0] == 'A' && hundreds >= kTransitionHundreds)
    throw ExportError(name + " " + level + ": at or above 18,000 ft the level is a flight level (F" +
                      level.substr(1) + ")");
  if (level[0] == 'F' && hundreds < kTransitionHundreds)
    throw ExportError(name + " " + level + ": below 18,000 ft the level is an altitude in hundreds"
                      " of feet (A" + level.substr(1) + ")");
  // 14 CFR 91.135: Class A, from 18,000 ft, is flown under IFR.
  if (rules == "V" && hundreds >= kTransitionHundreds)
    throw ExportError(name + " " + level + " under visual rules: from 18,000 ft the airspace is"
                      " Class A, flown only under IFR (14 CFR 91.135)");
  return level;
}

std::string IcaoRouteWithChanges(const std::vector<IcaoRoutePoint>& points,
                                 const std::vector<std::string>& changes,
                                 const std::string& rules) {
  std::vector<std::string> suffix(points.size());
  for (const std::string& given : changes) {
    const std::string change = Upper(Trimmed(given));
    const std::size_t slash = change.find('/');
    if (slash == std::string::npos || slash == 0)
      throw ExportError("--change " + Quoted(given) +
                        ": a point of the route, \"/\", speed and level (VRB/N0110A065)");
    const std::string point = change.substr(0, slash);
    std::size_t at = points.size();
    for (std::size_t i = 0; i < points.size() && at == points.size(); ++i)
      if (points[i].designator == point || Upper(points[i].ident) == point) at = i;
    if (at == points.size()) {
      std::string names;
      for (const IcaoRoutePoint& p : points) names += (names.empty() ? "" : ", ") + p.designator;
      throw ExportError("--change " + Quoted(given) + ": " + point +
                        " is not a point the route flies over" +
                        (names.empty() ? " (it flies direct)" : " (" + names + ")"));
    }
    if (!suffix[at].empty())
      throw ExportError("--change " + Quoted(given) + ": " + points[at].designator +
                        " has a change already");
    suffix[at] = "/" + SpeedAndLevel(change.substr(slash + 1), rules, change);
  }
  std::string out = "DCT";
  for (std::size_t i = 0; i < points.size(); ++i)
    out += " " + points[i].designator + suffix[i] + " DCT";
  return out;
}

}  // namespace qelvor::exporting
