#include "data/state_boundaries.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "route/earth.h"

namespace qelvor::data {
namespace {

constexpr double kNmPerDegree = 60.0;

[[noreturn]] void Bad(std::size_t line, const std::string& why) {
  throw std::runtime_error("STATES.POL line " + std::to_string(line) + ": " + why);
}

double Number(std::string_view text, std::size_t line) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) Bad(line, "not a number");
  return value;
}

// A county's name as it compares: letters and digits only, an aside in
// parentheses gone ("St. Louis" and "ST LOUIS", "DeKalb" and "DE KALB").
std::string CountyKey(std::string_view name) {
  std::string key;
  int depth = 0;
  for (const char c : name) {
    if (c == '(') ++depth;
    else if (c == ')') depth = std::max(0, depth - 1);
    else if (depth == 0 && std::isalnum(static_cast<unsigned char>(c)))
      key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

}  // namespace

StateBoundaries StateBoundaries::Parse(std::string_view bytes) {
  StateBoundaries result;
  std::size_t lineNo = 0;
  Ring* ring = nullptr;
  State* area = nullptr;
  std::size_t pointsLeft = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    ++lineNo;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) Bad(lineNo, "no TAB");
    const std::string_view first = line.substr(0, tab);
    const std::string_view second = line.substr(tab + 1);
    if (pointsLeft > 0) {
      ring->lon.push_back(Number(first, lineNo));
      ring->lat.push_back(Number(second, lineNo));
      if (--pointsLeft == 0) {
        ring->minLon = *std::min_element(ring->lon.begin(), ring->lon.end());
        ring->maxLon = *std::max_element(ring->lon.begin(), ring->lon.end());
        ring->minLat = *std::min_element(ring->lat.begin(), ring->lat.end());
        ring->maxLat = *std::max_element(ring->lat.begin(), ring->lat.end());
      }
      continue;
    }
    if (first == "STATE") {
      area = &result.states_.emplace_back(State{std::string(second), {}, {}});
    } else if (first == "COUNTY") {
      const std::size_t nameTab = second.find('\t');
      if (nameTab == std::string_view::npos) Bad(lineNo, "a county without its name");
      area = &result.counties_.emplace_back(State{std::string(second.substr(0, nameTab)),
                                                  CountyKey(second.substr(nameTab + 1)), {}});
    } else if (first == "OUTER" || first == "HOLE") {
      if (area == nullptr) Bad(lineNo, "a ring before any STATE");
      const double count = Number(second, lineNo);
      if (count < 1) Bad(lineNo, "a ring without points");
      area->rings.push_back({first == "HOLE", {}, {}});
      ring = &area->rings.back();
      pointsLeft = static_cast<std::size_t>(count);
    } else {
      Bad(lineNo, "neither STATE, COUNTY, OUTER nor HOLE");
    }
  }
  if (pointsLeft > 0) Bad(lineNo, "the file ends inside a ring");
  return result;
}

bool StateBoundaries::InsideRing(const Ring& ring, double latitude, double longitude) {
  if (latitude < ring.minLat || latitude > ring.maxLat || longitude < ring.minLon ||
      longitude > ring.maxLon) {
    return false;
  }
  return RingHolds(
      ring.lon.size(), [&ring](std::size_t i) { return std::pair{ring.lon[i], ring.lat[i]}; }, longitude,
      latitude);
}

bool StateBoundaries::Inside(const State& state, double latitude, double longitude) {
  for (std::size_t i = 0; i < state.rings.size(); ++i) {
    if (state.rings[i].hole || !InsideRing(state.rings[i], latitude, longitude)) continue;
    bool inHole = false;
    for (std::size_t k = i + 1; k < state.rings.size() && state.rings[k].hole; ++k) {
      inHole = inHole || InsideRing(state.rings[k], latitude, longitude);
    }
    if (!inHole) return true;
  }
  return false;
}

std::string StateBoundaries::Containing(double latitude, double longitude) const {
  for (const State& state : states_) {
    if (Inside(state, latitude, longitude)) return state.name;
  }
  return "";
}

double StateBoundaries::DistanceNm(std::string_view name, double latitude,
                                   double longitude) const {
  const auto found = std::find_if(states_.begin(), states_.end(),
                                  [&](const State& s) { return s.name == name; });
  if (found == states_.end()) return -1;
  return Distance(*found, latitude, longitude);
}

std::string StateBoundaries::CountyState(std::string_view countyName, double latitude,
                                         double longitude) const {
  const std::string key = CountyKey(countyName);
  if (key.empty()) return "";
  const State* nearest = nullptr;
  double best = kCountyReachNm;
  for (const State& county : counties_) {
    if (county.county != key) continue;
    // Most counties of a common name are far away: their boxes say so.
    const double reachDeg = kCountyReachNm / kNmPerDegree;
    const bool near = std::any_of(county.rings.begin(), county.rings.end(), [&](const Ring& r) {
      return latitude >= r.minLat - reachDeg && latitude <= r.maxLat + reachDeg;
    });
    if (!near) continue;
    const double d = Distance(county, latitude, longitude);
    if (d <= best) {
      best = d;
      nearest = &county;
    }
  }
  return nearest != nullptr ? nearest->name : "";
}

double StateBoundaries::Distance(const State& area, double latitude, double longitude) {
  const State* const found = &area;
  if (Inside(*found, latitude, longitude)) return 0;
  // On a plane tangent at the point, longitudes the short way round, so the
  // Aleutians on either side of 180 degrees are near each other.
  const double kx = kNmPerDegree * std::cos(latitude * kRadiansPerDegree);
  auto x = [&](double lon) { return WrapLongitude(lon - longitude) * kx; };
  double best = std::numeric_limits<double>::infinity();
  for (const Ring& ring : found->rings) {
    double ax = x(ring.lon[0]), ay = (ring.lat[0] - latitude) * kNmPerDegree;
    for (std::size_t i = 1; i < ring.lon.size(); ++i) {
      const double bx = x(ring.lon[i]), by = (ring.lat[i] - latitude) * kNmPerDegree;
      const double dx = bx - ax, dy = by - ay;
      const double len2 = dx * dx + dy * dy;
      const double t = len2 > 0 ? std::clamp(-(ax * dx + ay * dy) / len2, 0.0, 1.0) : 0.0;
      best = std::min(best, std::hypot(ax + t * dx, ay + t * dy));
      ax = bx;
      ay = by;
    }
  }
  return best;
}

}  // namespace qelvor::data
