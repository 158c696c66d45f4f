// The airspace on the navigation log's map: what is drawn, and the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airspace/airspace_data.h"
#include "airspace/airspace_geometry.h"
#include "export/navlog/airspace_map.h"
#include "export/navlog/airspace_pages.h"
#include "export/navlog/navlog_map.h"
#include "paper/pdf_document.h"
#include "support/program_run.h"

namespace qelvor::exporting {
namespace {

TEST(AirspaceMap, TheKindsInTheFrameAreDrawn) {
  const AirspaceData data = ReadAirspace(testing::SourcePath("data/map/AIRSPACE.TXT"));
  const AirspaceIndex index(data);
  const struct {
    const char* what;
    std::vector<GeoPoint> route;
    std::vector<AirspaceKind> drawn, notDrawn;
  } kCases[] = {
      {"Teterboro to Albany", {{40.8501, -74.0608}, {42.7483, -73.8017}},
       {AirspaceKind::ClassB, AirspaceKind::ClassC, AirspaceKind::ClassD, AirspaceKind::Restricted},
       {AirspaceKind::Moa}},
      {"far out over the Pacific", {{30, -140}, {31, -139}}, {}, {AirspaceKind::ClassB, AirspaceKind::Moa}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    paper::Document document(paper::kLetter);
    const MapFrame frame(c.route, PageRect{36, 300, 540, 420}, 36);
    const GeoBox box = FrameBox(frame);
    for (const GeoPoint& p : c.route) EXPECT_TRUE(BoxesOverlap(box, {p.lat, p.lat, p.lon, p.lon}));
    const KindsDrawn drawn = DrawAirspace(document, frame, data, index);
    for (const AirspaceKind k : c.drawn) EXPECT_TRUE(drawn[static_cast<std::size_t>(k)]) << KindText(k);
    for (const AirspaceKind k : c.notDrawn) EXPECT_FALSE(drawn[static_cast<std::size_t>(k)]) << KindText(k);
  }
}

TEST(AirspaceMap, TheFrameTakesInTheTerminalAreasOfBothEnds) {
  const AirspaceData data = ReadAirspace(testing::SourcePath("data/map/AIRSPACE.TXT"));
  const AirspaceIndex index(data);
  const NavlogAirspace airspace{data, index, {}};
  const struct {
    const char* what;
    std::vector<NavlogPoint> points;
    std::vector<std::string> areas;  // every point of each on the map
  } kCases[] = {
      {"Seattle to Portland",
       {{"SEA", "SEA", {47.4499, -122.3118}, false}, {"PDX", "PDX", {45.5887, -122.5975}, false}},
       {"SEATTLE CLASS B", "PORTLAND INTERNATIONAL AIRPORT CLASS C"}},
      {"Orlando Executive to Palm Beach County Park",
       {{"ORL", "ORL", {28.5455, -81.3329}, false}, {"VRB", "VRB", {27.6556, -80.4179}, false},
        {"LNA", "LNA", {26.5930, -80.0851}, false}},
       {"ORLANDO CLASS B", "ORLANDO CLASS D"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const PageRect area{36, 300, 540, 300};
    const MapFrame frame = FrameFor(c.points, area, &airspace);
    std::size_t rings = 0;
    for (const Airspace& a : data.areas) {
      if (std::find(c.areas.begin(), c.areas.end(), a.name) == c.areas.end()) continue;
      for (const auto& ring : a.rings)
        for (const GeoPoint& g : ring) {
          const PlanePoint p = frame.ToPage(g);
          ASSERT_TRUE(p.x >= area.left && p.x <= area.left + area.width && p.y >= area.top &&
                      p.y <= area.top + area.height)
              << a.name << " at " << g.lat << " " << g.lon;
        }
      ++rings;
    }
    EXPECT_GT(rings, c.areas.size() - 1);
  }
}

}  // namespace
}  // namespace qelvor::exporting
