#pragma once
// The states' boundaries for the database's boundary test: which state an
// airport lies in. The shipped STATES.POL holds the Census Bureau's
// cartographic boundaries (1:10,000,000) of the states, DC and the
// territories; see tools/waypoints/boundaries.js for its layout. The same
// layout may add the counties (COUNTY lines), for the county rule of a
// table that names a field's county but not the county's state.

#include <string>
#include <string_view>
#include <vector>

namespace qelvor::data {

class StateBoundaries {
 public:
  /// The boundaries of a STATES.POL file's bytes. Throws
  /// std::runtime_error naming the line of a file that is not one.
  static StateBoundaries Parse(std::string_view bytes);

  /// The state whose boundary holds the point (degrees, east positive), or
  /// empty.
  std::string Containing(double latitude, double longitude) const;

  /// Distance in nautical miles from the point to the boundary of `state`:
  /// 0 inside it, a negative value for a state the file does not hold.
  double DistanceNm(std::string_view state, double latitude, double longitude) const;

  /// The state of the county named `countyName` (the FAA's spelling: "ST
  /// LOUIS", "DE KALB", "PRINCE GEORGES") that holds the point or lies
  /// nearest it, within kCountyReachNm; empty when no county of that name
  /// is so near, or when the file holds no counties.
  std::string CountyState(std::string_view countyName, double latitude, double longitude) const;

  /// How far a county of the field's name may lie from the field and still
  /// be its county: the generalised boundaries move a riverside field a
  /// mile or two across, never tens of miles.
  static constexpr double kCountyReachNm = 10.0;

  bool Empty() const { return states_.empty(); }
  bool HasCounties() const { return !counties_.empty(); }

 private:
  struct Ring {
    bool hole = false;
    std::vector<double> lon;
    std::vector<double> lat;
    double minLon = 0, maxLon = 0, minLat = 0, maxLat = 0;
  };
  struct State {
    std::string name;         // the state's abbreviation
    std::string county;       // a county's name in the letters and digits that compare
    std::vector<Ring> rings;  // each outer ring followed by its holes
  };
  static bool InsideRing(const Ring& ring, double latitude, double longitude);
  static bool Inside(const State& state, double latitude, double longitude);
  static double Distance(const State& area, double latitude, double longitude);
  std::vector<State> states_;
  std::vector<State> counties_;
};

}  // namespace qelvor::data
