#include "airspace/airspace_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/text.h"
#include "platform/files/bounded_file.h"

namespace qelvor {
namespace {

// Far above what one cycle holds (about 1.4 MB, 2,500 areas, 62,000
// points), so that a wrong file named by mistake is refused rather than
// read into memory.
constexpr std::size_t kMaxFileBytes = 64u << 20;
constexpr std::size_t kMaxAreas = 50000;
constexpr std::size_t kMaxRingPoints = 200000;
constexpr std::size_t kMaxTextField = 2000;
// The download's class airspace and the shipped special-use areas: two.
constexpr std::size_t kMaxCycles = 16;

struct KindName {
  const char* text;
  AirspaceKind kind;
};
constexpr std::array<KindName, kAirspaceKinds> kKinds{{
    {"CLASS_B", AirspaceKind::ClassB},
    {"CLASS_C", AirspaceKind::ClassC},
    {"CLASS_D", AirspaceKind::ClassD},
    {"PROHIBITED", AirspaceKind::Prohibited},
    {"RESTRICTED", AirspaceKind::Restricted},
    {"MOA", AirspaceKind::Moa},
    {"WARNING", AirspaceKind::Warning},
    {"ALERT", AirspaceKind::Alert},
}};

class LineError {
 public:
  explicit LineError(int line) : line_(line) {}
  [[noreturn]] void operator()(const std::string& what) const {
    throw AirspaceError("line " + std::to_string(line_) + ": " + what);
  }

 private:
  int line_;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A number as the generator writes it ("-83.74474": a sign, digits, a
// point and up to nine decimals), read as whole numbers divided, which
// gives the same double as a general parser and is several times faster
// on the tens of thousands of points of a file. nullptr when the text is
// of another form, for the general parser to read.
const char* Decimal(const char* p, const char* stop, double* value) {
  constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  const bool negative = p < stop && *p == '-';
  if (negative) ++p;
  std::uint64_t whole = 0;
  int digits = 0, decimals = 0;
  for (; p < stop && *p >= '0' && *p <= '9' && digits < 9; ++p, ++digits) whole = whole * 10 + static_cast<unsigned>(*p - '0');
  if (digits == 0) return nullptr;
  if (p < stop && *p == '.') {
    for (++p; p < stop && *p >= '0' && *p <= '9' && decimals < 9; ++p, ++decimals)
      whole = whole * 10 + static_cast<unsigned>(*p - '0');
    if (decimals == 0) return nullptr;
  }
  if (p < stop && !IsBlank(*p)) return nullptr;  // more digits, an exponent: the general parser
  *value = static_cast<double>(whole) / kScale[decimals];
  if (negative) *value = -*value;
  return p;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t tab = line.find('\t');
    fields.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  if (!fields.empty() && fields.back().ends_with('\r')) fields.back().remove_suffix(1);
  return fields;
}

AirspaceLimit Limit(std::string_view text, const LineError& fail) {
  if (text == "BELOW") return {0, LimitReference::Below};
  const std::size_t blank = text.find(' ');
  const std::string_view number = text.substr(0, blank);
  const std::string_view reference = blank == std::string_view::npos ? "" : text.substr(blank + 1);
  AirspaceLimit limit;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), limit.feet);
  if (ec != std::errc{} || end != number.data() + number.size() || limit.feet < 0 || limit.feet > 999999)
    fail("the limit \"" + std::string(text) + "\" is no height in feet");
  if (reference == "MSL") {
    limit.reference = LimitReference::Msl;
  } else if (reference == "AGL") {
    limit.reference = LimitReference::Agl;
  } else if (reference == "SFC") {
    limit.reference = LimitReference::Sfc;
  } else {
    fail("the limit \"" + std::string(text) + "\" is neither MSL, AGL nor SFC");
  }
  return limit;
}

Airspace Area(std::string_view line, const LineError& fail) {
  const std::vector<std::string_view> f = Fields(line);
  if (f.size() != 6) fail("an area needs kind, name, floor, ceiling and schedule");
  Airspace area;
  const auto kind = std::find_if(kKinds.begin(), kKinds.end(), [&](const KindName& k) { return f[1] == k.text; });
  if (kind == kKinds.end()) fail("no such kind of airspace: " + std::string(f[1].substr(0, 40)));
  area.kind = kind->kind;
  if (f[2].empty() || f[2].size() > kMaxTextField || f[5].size() > kMaxTextField)
    fail("an area's name is empty or a text is too long");
  area.name = f[2];
  area.floor = Limit(f[3], fail);
  area.ceiling = Limit(f[4], fail);
  if (area.floor.reference == LimitReference::Below) fail("a floor is a height, not the floor above");
  area.schedule = f[5];
  return area;
}

// The ring's points, longitudes continued from `frame` (the area's first
// longitude) without a jump of more than 180 degrees.
std::vector<GeoPoint> Ring(std::string_view line, double* frame, const LineError& fail) {
  std::vector<GeoPoint> ring;
  ring.reserve(line.size() / 20 + 1);  // "-83.74474 43.04882 " is 19
  const char* p = line.data();
  const char* const stop = line.data() + line.size();
  double lon = 0;
  bool half = false;  // a longitude read, its latitude still to come
  for (;;) {
    while (p < stop && IsBlank(*p)) ++p;
    if (p == stop) break;
    double value = 0;
    const char* next = Decimal(p, stop, &value);
    if (!next) {
      const auto [end, ec] = std::from_chars(p, stop, value);
      if (ec != std::errc{} || !std::isfinite(value)) fail("a text that is no number");
      next = end;
    }
    if (next < stop && !IsBlank(*next)) fail("a text that is no number");
    p = next;
    if (!half) {
      lon = value;
      half = true;
      continue;
    }
    half = false;
    const double lat = value;
    if (std::abs(lat) > 90 || std::abs(lon) > 180) fail("a point off the earth");
    if (ring.size() >= kMaxRingPoints) fail("a ring of too many points");
    if (std::isnan(*frame)) *frame = lon;
    const double previous = ring.empty() ? *frame : ring.back().lon;
    const double step = lon - previous;
    ring.push_back({lat, std::abs(step) <= 180 ? lon : previous + WrapLongitude(step)});
  }
  if (half) fail("the ring ends half-way through a point");
  if (ring.size() < 3) fail("a ring of fewer than three points");
  return ring;
}

GeoBox BoxOf(const std::vector<std::vector<GeoPoint>>& rings) {
  GeoBox box{90, -90, 1e9, -1e9};
  for (const auto& ring : rings)
    for (const GeoPoint& p : ring) {
      box.south = std::min(box.south, p.lat);
      box.north = std::max(box.north, p.lat);
      box.west = std::min(box.west, p.lon);
      box.east = std::max(box.east, p.lon);
    }
  return box;
}

}  // namespace

bool BoxesOverlap(const GeoBox& a, const GeoBox& b) {
  if (a.north < b.south || b.north < a.south) return false;
  for (const double shift : {-360.0, 0.0, 360.0})
    if (a.west <= b.east + shift && b.west + shift <= a.east) return true;
  return false;
}

AirspaceData ParseAirspace(std::string_view text) {
  AirspaceData data;
  int lineNumber = 0;
  bool inArea = false;
  std::optional<std::size_t> whole;  // the END line's count, once read
  double frame = NAN;
  auto close = [&] {
    if (!inArea) return;
    Airspace& area = data.areas.back();
    area.box = BoxOf(area.rings);
    inArea = false;
  };
  while (!text.empty()) {
    std::string_view line = TakeLine(text);
    const LineError fail(++lineNumber);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with("#")) continue;
    if (whole) fail("a line after the END line");
    if (line.starts_with("CYCLE ")) {
      const std::string_view cycle = line.substr(6);
      const bool date = cycle.size() == 10 && cycle[4] == '-' && cycle[7] == '-' &&
                        std::all_of(cycle.begin(), cycle.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
      if (!date) fail("the cycle is no date");
      if (data.cycles.size() >= kMaxCycles) fail("more cycles than the file can hold");
      close();
      data.cycles.emplace_back(cycle);
    } else if (line.starts_with("AREA\t")) {
      close();
      if (data.cycles.empty()) fail("an area before the CYCLE line that names its NASR cycle");
      if (data.areas.size() >= kMaxAreas) fail("more areas than the file can hold");
      data.areas.push_back(Area(line, fail));
      data.areas.back().cycle = data.cycles.size() - 1;
      frame = NAN;
      inArea = true;
    } else if (line.starts_with("END ")) {
      close();
      whole = EndLineCount(line, "areas");
      if (!whole) fail("the END line is not \"END n areas\"");
      if (*whole != data.areas.size())
        fail("the END line counts " + std::to_string(*whole) + " areas, the file holds " +
             std::to_string(data.areas.size()));
    } else {
      if (!inArea) fail("a ring before any area");
      data.areas.back().rings.push_back(Ring(line, &frame, fail));
    }
  }
  close();
  if (data.cycles.empty()) throw AirspaceError("no CYCLE line names the NASR cycle");
  for (const Airspace& area : data.areas)
    if (area.rings.empty()) throw AirspaceError("the area " + area.name + " has no ring");
  if (!whole) throw AirspaceError("the file is cut short: it does not end with its END line");
  return data;
}

AirspaceData ReadAirspace(const std::string& hostPath) {
  const std::string named = "airspace " + hostPath + ": ";
  const BoundedRead read = ReadRegularHostFile(hostPath, kMaxFileBytes);
  if (read.tooLarge) throw AirspaceError(named + "too large for an airspace file");
  if (!read.Ok())
    throw AirspaceError(named + BoundedReadProblem(read, kMaxFileBytes) + " (set QELVOR_AIRSPACE to the file)");
  try {
    return ParseAirspace(read.bytes);
  } catch (const AirspaceError& e) {
    throw AirspaceError(named + e.what());
  }
}

}  // namespace qelvor
