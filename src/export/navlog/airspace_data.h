#pragma once
// The airspace the navigation log lists and draws, read from the file
// tools/map makes (data/map/AIRSPACE.TXT): Class B, C and D shelves and
// special-use areas of one NASR cycle, each with its vertical limits, its
// schedule and its rings (the outline, then any holes).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "export/navlog/projection.h"

namespace qelvor::exporting {

enum class AirspaceKind { ClassB, ClassC, ClassD, Prohibited, Restricted, Moa, Warning, Alert };
inline constexpr std::size_t kAirspaceKinds = 8;

enum class LimitReference { Msl, Agl, Sfc };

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
};

struct AirspaceData {
  std::string cycle;  // "2026-04-16"
  std::vector<Airspace> areas;
};

/// The areas of the file's text. A file that breaks its format (no cycle,
/// a field missing, a text that is no number, a ring of fewer than three
/// points, more than the file can hold) throws ExportError naming the line.
AirspaceData ParseAirspace(std::string_view text);


/// ParseAirspace of the file; ExportError naming it when it cannot be read.
AirspaceData ReadAirspace(const std::string& hostPath);

}  // namespace qelvor::exporting
