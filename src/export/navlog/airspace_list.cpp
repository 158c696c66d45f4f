#include "export/navlog/airspace_list.h"

#include <algorithm>
#include <map>
#include <utility>

#include "export/navlog/text_lines.h"
#include "paper/page_size.h"

namespace qelvor::exporting {
namespace {

std::string LimitText(const AirspaceLimit& limit) {
  switch (limit.reference) {
    case LimitReference::Sfc: return "SFC";
    case LimitReference::Agl: return std::to_string(limit.feet) + " AGL";
    case LimitReference::Msl: break;
  }
  return std::to_string(limit.feet) + " MSL";
}

// A ceiling at the surface is no ceiling: the data leaves it out.
bool CeilingGiven(const Airspace& area) { return area.ceiling.reference != LimitReference::Sfc; }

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
  if (floor.reference == LimitReference::Agl)
    return at + "below the ceiling; the floor is above the ground, which is not known here";
  return at + "inside";
}

AirspaceList ListAirspace(const std::vector<NavlogPoint>& points, const AirspaceData& data,
                          const AirspaceIndex& index, std::optional<int> altitudeFt) {
  AirspaceList list;
  list.header = "Airspace: NASR cycle " + data.cycle +
                ". Temporary flight restrictions are not included: check NOTAMs.";
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const GeoPoint a = points[i].position, b = points[i + 1].position;
    LegAirspace leg{points[i].label, points[i + 1].label, {}};
    struct Hit {
      double along;
      const Airspace* area;
    };
    std::vector<Hit> hits;
    for (const std::size_t k : index.Near(LegBox(a, b)))
      if (const auto along = LegEntry(a, b, data.areas[k])) hits.push_back({*along, &data.areas[k]});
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
      AirspaceShelf shelf{LimitsText(area), altitudeFt ? AltitudeText(area, *altitudeFt) : ""};
      // Two pieces of one shelf are one shelf to the pilot.
      const bool listed = std::any_of(entry.shelves.begin(), entry.shelves.end(),
                                      [&](const AirspaceShelf& s) { return s.limits == shelf.limits; });
      if (!listed) entry.shelves.push_back(std::move(shelf));
      if (!area.schedule.empty() && entry.schedule.find(area.schedule) == std::string::npos)
        entry.schedule += (entry.schedule.empty() ? "" : "; ") + area.schedule;
    }
    list.legs.push_back(std::move(leg));
  }
  return list;
}

void DrawAirspaceList(paper::Document& document, const AirspaceList& list, const std::string& route) {
  using paper::TextStyle;
  constexpr double kMargin = 36, kSize = 8.5, kLine = 11;
  const double width = paper::kLetter.width - 2 * kMargin;
  const double bottom = paper::kLetter.height - kMargin;
  const std::size_t chars = static_cast<std::size_t>(width / paper::CharacterAdvance(kSize));
  const TextStyle plain{kSize}, bold{kSize, true};
  double y = 0;
  auto newPage = [&] {
    document.NewPage();
    document.Text({kMargin, kMargin + 12}, "AIRSPACE ALONG THE ROUTE   " + route, TextStyle{12, true});
    y = kMargin + 28;
  };
  // A line indented by `indent` characters, on a new page when this one is full.
  auto line = [&](std::size_t indent, const std::string& text, const TextStyle& style) {
    if (y + kLine > bottom) newPage();
    document.Text({kMargin + static_cast<double>(indent) * paper::CharacterAdvance(kSize), y}, text, style);
    y += kLine;
  };
  newPage();
  for (const std::string& text : WrappedWords(list.header, chars)) line(0, text, bold);
  y += 4;
  for (std::size_t i = 0; i < list.legs.size(); ++i) {
    const LegAirspace& leg = list.legs[i];
    if (y + 3 * kLine > bottom) newPage();  // a leg's title not alone at the foot of a page
    y += 4;
    line(0, "LEG " + std::to_string(i + 1) + "  " + leg.from + " - " + leg.to, TextStyle{9.5, true});
    if (leg.entries.empty()) line(2, "None of these kinds of airspace on this leg.", plain);
    for (const AirspaceEntry& entry : leg.entries) {
      for (const std::string& text : WrappedWords(entry.kind + "  " + entry.name + ": " + entry.asks, chars - 2))
        line(2, text, bold);
      for (const AirspaceShelf& shelf : entry.shelves) {
        // The altitude in a column of its own beside the limits.
        constexpr std::size_t kAltitudeColumn = 36;
        const std::vector<std::string> parts = WrappedWords(shelf.altitude, chars - kAltitudeColumn);
        if (y + kLine > bottom) newPage();
        if (!parts.empty())
          document.Text({kMargin + kAltitudeColumn * paper::CharacterAdvance(kSize), y}, parts[0], plain);
        line(6, shelf.limits, plain);
        for (std::size_t k = 1; k < parts.size(); ++k) line(kAltitudeColumn, parts[k], plain);
      }
      if (!entry.schedule.empty())
        for (const std::string& part : WrappedWords("Schedule: " + entry.schedule, chars - 6)) line(6, part, plain);
    }
  }
}

}  // namespace qelvor::exporting
