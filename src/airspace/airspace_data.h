#pragma once
// The airspace the navigation log lists and draws, read from the file
// tools/map makes (data/map/AIRSPACE.TXT), or the one qelvor-data writes
// into the data folder: Class B, C and D shelves and special-use areas,
// each with its NASR cycle (a CYCLE line names the cycle of the areas after
// it), its vertical limits, its schedule and its rings (the outline, then
// any holes). The last line, "END n areas", says the file is whole.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "route/earth.h"

namespace qelvor {

/// An airspace file that cannot be read or breaks its format: one sentence
/// naming the file or the line.
class AirspaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class AirspaceKind { ClassB, ClassC, ClassD, Prohibited, Restricted, Moa, Warning, Alert };
inline constexpr std::size_t kAirspaceKinds = 8;

/// Below: a ceiling up to, but not including, the floor of the airspace
/// above (its feet are 0 and mean nothing).
enum class LimitReference { Msl, Agl, Sfc, Below };

struct AirspaceLimit {
  int feet = 0;
  LimitReference reference = LimitReference::Sfc;
};

/// Latitudes south to north; longitudes west to east in a frame of their
/// own (east may pass 180), east - west below 360.
struct GeoBox {
  double south = 0, north = 0, west = 0, east = 0;
};

/// True when the boxes share a point, whichever frames their longitudes
/// are in.
bool BoxesOverlap(const GeoBox& a, const GeoBox& b);

struct Airspace {
  AirspaceKind kind = AirspaceKind::ClassD;
  std::string name;
  AirspaceLimit floor, ceiling;
  std::string schedule;  // empty when the data has none
  /// Open rings (the last point joins the first). Longitudes run on
  /// without a jump, so an area across 180 degrees may pass 180.
  std::vector<std::vector<GeoPoint>> rings;
  GeoBox box;  // in the rings' frame
  std::size_t cycle = 0;  // index into AirspaceData::cycles
};

struct AirspaceData {
  std::vector<std::string> cycles;  // "2026-04-16", in the file's order
  std::vector<Airspace> areas;
};

/// The areas of the file's text. A file that breaks its format (an area
/// before any cycle, a field missing, a text that is no number, a ring of
/// fewer than three points, more than the file can hold) or that is cut
/// short (no END line, or one that counts other areas than the file holds)
/// throws AirspaceError naming the line.
AirspaceData ParseAirspace(std::string_view text);


/// The name of the airspace file in the data folder, beside FACTS.TXT.
inline constexpr const char* kDataFolderAirspace = "AIRSPACE.TXT";

/// ParseAirspace of the file; AirspaceError naming it when it cannot be read.
AirspaceData ReadAirspace(const std::string& hostPath);

}  // namespace qelvor
