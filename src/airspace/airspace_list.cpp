#include "airspace/airspace_list.h"

#include <algorithm>
#include <map>
#include <utility>

#include "route/great_circle.h"

namespace qelvor {
namespace {

std::string LimitText(const AirspaceLimit& limit) {
  switch (limit.reference) {
    case LimitReference::Sfc: return "SFC";
    case LimitReference::Agl: return std::to_string(limit.feet) + " AGL";
    case LimitReference::Below: return "below the airspace above";
    case LimitReference::Msl: break;
  }
  return std::to_string(limit.feet) + " MSL";
}

bool IsClassAirspace(AirspaceKind kind) {
  return kind == AirspaceKind::ClassB || kind == AirspaceKind::ClassC || kind == AirspaceKind::ClassD;
}

// "NASR cycle 2026-04-16" for a file of one cycle; else each cycle with
// what it holds: "Class B, C and D of NASR cycle 2026-10-29; special-use
// areas of NASR cycle 2026-04-16".
std::string CyclesText(const AirspaceData& data) {
  if (data.cycles.size() == 1) return "NASR cycle " + data.cycles[0];
  std::string text;
  for (std::size_t c = 0; c < data.cycles.size(); ++c) {
    bool classes = false, special = false;
    for (const Airspace& area : data.areas)
      if (area.cycle == c) (IsClassAirspace(area.kind) ? classes : special) = true;
    if (!classes && !special) continue;
    const char* what = classes && special ? "areas" : classes ? "Class B, C and D" : "special-use areas";
    text += (text.empty() ? "" : "; ") + std::string(what) + " of NASR cycle " + data.cycles[c];
  }
  return text.empty() ? "NASR cycle " + data.cycles.back() : text;
}

// A ceiling at the surface is no ceiling: the data leaves it out.
bool CeilingGiven(const Airspace& area) { return area.ceiling.reference != LimitReference::Sfc; }

// The path's altitude (feet MSL) at `nm` along a route of `total` NM.
struct Profile {
  VerticalPath path;
  double total = 0;
  double climbNm = 0, descentNm = 0;

  double At(double nm) const {
    const double cruise = path.cruiseFt;
    double feet = cruise;
    if (nm < climbNm) feet = std::min(feet, path.departureElevationFt + (cruise - path.departureElevationFt) * nm / climbNm);
    if (total - nm < descentNm)
      feet = std::min(feet, path.destinationElevationFt +
                                (cruise - path.destinationElevationFt) * (total - nm) / descentNm);
    return feet;
  }

  // The lowest and highest altitude from `from` to `to` NM: the path
  // rises, levels and falls, so the lowest is at an end and the highest at
  // an end or a corner between them.
  std::pair<double, double> Span(double from, double to) const {
    double lo = std::min(At(from), At(to)), hi = std::max(At(from), At(to));
    for (const double corner : {climbNm, total - descentNm})
      if (corner > from && corner < to) hi = std::max(hi, At(corner));
    return {lo, hi};
  }
};

Profile ProfileOf(const VerticalPath& path, double totalNm) {
  const auto nm = [&](double elevation) {
    return std::max(0.0, path.cruiseFt - elevation) / kClimbAndDescentFpm * path.speedKt / 60.0;
  };
  return {path, totalNm, nm(path.departureElevationFt), nm(path.destinationElevationFt)};
}

// A limit in feet MSL over ground of `groundFt`; a ceiling the data leaves
// out, or one up to the floor of the airspace above (whose height this area
// does not say), is no limit: an area climbed through is never missed.
double LimitFeet(const AirspaceLimit& limit, double groundFt, bool ceiling) {
  switch (limit.reference) {
    case LimitReference::Sfc:
    case LimitReference::Below: return ceiling ? 1e9 : -1e9;
    case LimitReference::Agl: return groundFt + limit.feet;
    case LimitReference::Msl: break;
  }
  return limit.feet;
}

// Where the path meets the area from `from` to `to` NM: climbing or
// descending through its limits while the cruise altitude is not inside,
// or nothing to add to the cruise's text. The ground under an AGL limit is
// taken as the field's of that end.
std::string ClimbOrDescent(const Airspace& area, const Profile& profile, double from, double to) {
  if (AltitudeText(area, profile.path.cruiseFt).ends_with(": inside")) return "";
  const auto meets = [&](double a, double b, double ground) {
    if (a > b) return false;
    const auto [lo, hi] = profile.Span(a, b);
    return hi >= LimitFeet(area.floor, ground, false) && lo <= LimitFeet(area.ceiling, ground, true);
  };
  if (meets(from, std::min(to, profile.climbNm), profile.path.departureElevationFt)) return "inside on climb-out";
  if (meets(std::max(from, profile.total - profile.descentNm), to, profile.path.destinationElevationFt))
    return "inside on descent";
  return "";
}

double LegNm(GeoPoint a, GeoPoint b) { return GreatCircle(a.lat, -a.lon, b.lat, -b.lon).distanceNm; }

}  // namespace

std::string KindText(AirspaceKind kind) {
  switch (kind) {
    case AirspaceKind::ClassB: return "Class B";
    case AirspaceKind::ClassC: return "Class C";
    case AirspaceKind::ClassD: return "Class D";
    case AirspaceKind::Prohibited: return "Prohibited";
    case AirspaceKind::Restricted: return "Restricted";
    case AirspaceKind::Moa: return "MOA";
    case AirspaceKind::Warning: return "Warning";
    case AirspaceKind::Alert: return "Alert";
  }
  return "";
}

std::string KindAsks(AirspaceKind kind) {
  switch (kind) {
    case AirspaceKind::ClassB: return "ATC clearance required";
    case AirspaceKind::ClassC:
    case AirspaceKind::ClassD: return "two-way radio contact before entering";
    case AirspaceKind::Prohibited: return "no flight";
    case AirspaceKind::Restricted: return "check the schedule; avoid when active";
    case AirspaceKind::Moa:
    case AirspaceKind::Warning:
    case AirspaceKind::Alert: return "check activity";
  }
  return "";
}

std::string LimitsText(const Airspace& area) {
  return LimitText(area.floor) + "-" + (CeilingGiven(area) ? LimitText(area.ceiling) : "? (no ceiling in the data)");
}

std::string AltitudeText(const Airspace& area, int altitudeFt) {
  const std::string at = std::to_string(altitudeFt) + " MSL: ";
  const AirspaceLimit& floor = area.floor;
  const AirspaceLimit& ceiling = area.ceiling;
  // Limits are inclusive: at the floor or the ceiling is in the area.
  if (floor.reference == LimitReference::Msl && altitudeFt < floor.feet) return at + "below the floor";
  if (ceiling.reference == LimitReference::Msl && altitudeFt > ceiling.feet) return at + "above the ceiling";
  if (ceiling.reference == LimitReference::Agl)
    return at + "the ceiling is above the ground, which is not known here";
  if (!CeilingGiven(area)) return at + "not below the floor; the ceiling is not in the data";
  if (ceiling.reference == LimitReference::Below)
    return at + (floor.reference == LimitReference::Agl ? "the floor is above the ground, which is not known here"
                                                        : "not below the floor") +
           "; the ceiling is the floor of the airspace above";
  if (floor.reference == LimitReference::Agl)
    return at + "below the ceiling; the floor is above the ground, which is not known here";
  return at + "inside";
}

AirspaceList ListAirspace(const std::vector<RoutePoint>& points, const AirspaceData& data,
                          const AirspaceIndex& index, std::optional<VerticalPath> path) {
  std::vector<double> startNm{0};  // of each leg, along the route
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    startNm.push_back(startNm.back() + LegNm(points[i].position, points[i + 1].position));
  const std::optional<Profile> profile =
      path ? std::optional<Profile>(ProfileOf(*path, startNm.back())) : std::nullopt;
  AirspaceList list;
  list.header = "Airspace: " + CyclesText(data) +
                ". Temporary flight restrictions are not included: check NOTAMs.";
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const GeoPoint a = points[i].position, b = points[i + 1].position;
    LegAirspace leg{points[i].label, points[i + 1].label, {}};
    struct Hit {
      double along;
      double last;  // the last of the leg in the area, as a fraction of it
      const Airspace* area;
    };
    std::vector<Hit> hits;
    for (const std::size_t k : index.Near(LegBox(a, b)))
      if (const auto along = LegEntry(a, b, data.areas[k]))
        hits.push_back({*along, 1 - LegEntry(b, a, data.areas[k]).value_or(0), &data.areas[k]});
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.along < y.along; });
    // Shelves of one name under one entry, placed where the first is entered.
    std::map<std::pair<AirspaceKind, std::string>, std::size_t> entryOf;
    for (const Hit& hit : hits) {
      const Airspace& area = *hit.area;
      const auto key = std::make_pair(area.kind, area.name);
      auto found = entryOf.find(key);
      if (found == entryOf.end()) {
        found = entryOf.emplace(key, leg.entries.size()).first;
        leg.entries.push_back({KindText(area.kind), area.name, KindAsks(area.kind), {}, ""});
      }
      AirspaceEntry& entry = leg.entries[found->second];
      AirspaceShelf shelf{LimitsText(area), path ? AltitudeText(area, path->cruiseFt) : ""};
      if (profile) {
        const double legNm = startNm[i + 1] - startNm[i];
        const std::string passing =
            ClimbOrDescent(area, *profile, startNm[i] + hit.along * legNm, startNm[i] + hit.last * legNm);
        if (!passing.empty()) shelf.altitude = passing + ": " + KindAsks(area.kind) + "; " + shelf.altitude;
      }
      // Two pieces of one shelf are one shelf to the pilot; the one climbed
      // or descended through says more.
      const auto listed = std::find_if(entry.shelves.begin(), entry.shelves.end(),
                                       [&](const AirspaceShelf& s) { return s.limits == shelf.limits; });
      if (listed == entry.shelves.end()) entry.shelves.push_back(std::move(shelf));
      else if (listed->altitude.find("inside on") == std::string::npos) listed->altitude = shelf.altitude;
      if (!area.schedule.empty() && entry.schedule.find(area.schedule) == std::string::npos)
        entry.schedule += (entry.schedule.empty() ? "" : "; ") + area.schedule;
    }
    list.legs.push_back(std::move(leg));
  }
  return list;
}

}  // namespace qelvor
