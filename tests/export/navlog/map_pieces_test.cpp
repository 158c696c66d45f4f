// The map's pieces apart from drawing: lines cut to the frame, the boundary
// file, the scale bar's length.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "export/navlog/boundary_lines.h"
#include "export/navlog/map_clip.h"
#include "export/navlog/navlog_map.h"
#include "export/route_loader.h"
#include "route/earth.h"
#include "route/great_circle.h"
#include "support/program_run.h"

namespace qelvor::exporting {
namespace {

using Line = std::vector<PlanePoint>;

double DistanceNm(GeoPoint a, GeoPoint b) {
  return GreatCircle(a.lat, WestPositiveLongitude(a.lon), b.lat, WestPositiveLongitude(b.lon)).distanceNm;
}

TEST(ClipPolyline, KeepsWhatIsInsideTheFrame) {
  const PageRect r{0, 0, 10, 10};
  const struct {
    const char* what;
    Line line;
    std::vector<Line> parts;
  } kCases[] = {
      {"inside", {{1, 1}, {5, 5}, {9, 1}}, {{{1, 1}, {5, 5}, {9, 1}}}},
      {"outside", {{-5, -5}, {-1, 20}}, {}},
      {"leaving", {{5, 5}, {15, 5}}, {{{5, 5}, {10, 5}}}},
      {"entering", {{-5, 5}, {5, 5}, {5, 8}}, {{{0, 5}, {5, 5}, {5, 8}}}},
      {"across", {{-5, 5}, {15, 5}}, {{{0, 5}, {10, 5}}}},
      {"out and back in", {{2, 2}, {2, 20}, {8, 20}, {8, 2}}, {{{2, 2}, {2, 10}}, {{8, 10}, {8, 2}}}},
      {"one point", {{5, 5}}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::vector<Line> parts = ClipPolyline(c.line, r);
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      ASSERT_EQ(parts[i].size(), c.parts[i].size()) << i;
      for (std::size_t j = 0; j < parts[i].size(); ++j) {
        EXPECT_NEAR(parts[i][j].x, c.parts[i][j].x, 1e-12);
        EXPECT_NEAR(parts[i][j].y, c.parts[i][j].y, 1e-12);
      }
    }
  }
}

TEST(BoundaryLines, ReadsPairsAndRefusesBrokenLines) {
  const std::vector<BoundaryLine> lines =
      ParseBoundaryLines("# comment\n-81.5 28.25 -80 27\n\n170.125 52.5 -179.9 51.0\r\nEND 2 lines\n");
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0][0].lon, -81.5);
  EXPECT_DOUBLE_EQ(lines[0][0].lat, 28.25);
  EXPECT_DOUBLE_EQ(lines[1][1].lon, -179.9);
  EXPECT_DOUBLE_EQ(lines[1][1].lat, 51.0);
  for (const char* bad : {"-81.5 28.25 -80\n", "-81.5 x\n", "1 2 3e999 4\n", "1 2 nan 4\n", "1 2,3 4\n"})
    EXPECT_THROW(ParseBoundaryLines(bad), ExportError) << bad;
}

TEST(BoundaryLines, TheShippedFileIsSmallAndCoversTheStates) {
  const std::string path = testing::SourcePath("data/map/STATES.TXT");
  EXPECT_LT(std::filesystem::file_size(path), 400u * 1024);
  const std::vector<BoundaryLine> lines = ReadBoundaryLines(path);
  EXPECT_GT(lines.size(), 200u);
  // From American Samoa to the north coast of Alaska, Guam to the Virgin
  // Islands; something near Orlando, near Anchorage and near Honolulu.
  bool orlando = false, anchorage = false, honolulu = false;
  for (const BoundaryLine& line : lines) {
    for (const GeoPoint& p : line) {
      EXPECT_GE(p.lat, -15);
      EXPECT_LE(p.lat, 72);
      EXPECT_GE(p.lon, -180);
      EXPECT_LE(p.lon, 180);
      orlando = orlando || DistanceNm(p, {28.5, -81.3}) < 60;
      anchorage = anchorage || DistanceNm(p, {61.2, -150}) < 30;
      honolulu = honolulu || DistanceNm(p, {21.3, -157.9}) < 30;
    }
  }
  EXPECT_TRUE(orlando && anchorage && honolulu);
  EXPECT_THROW(ReadBoundaryLines(path + ".missing"), ExportError);
}

// A map cut short would draw a country with its borders missing.
TEST(BoundaryLines, AFileCutShortIsRefused) {
  std::ifstream in(testing::SourcePath("data/map/STATES.TXT"), std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t end = whole.rfind("END ");
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } kCases[] = {
      {"the first hundred lines", whole.substr(0, [&] {
         std::size_t at = 0;
         for (int i = 0; i < 100; ++i) at = whole.find('\n', at) + 1;
         return at;
       }()),
       "the file is cut short"},
      {"all but the END line", whole.substr(0, end), "the file is cut short"},
      {"a count of other lines", "1 2 3 4\nEND 2 lines\n", "the END line counts other lines than the 1"},
      {"a line after the END line", "1 2 3 4\nEND 1 lines\n5 6 7 8\n", "comes after the END line"},
  };
  ASSERT_GT(ParseBoundaryLines(whole).size(), 200u);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    try {
      ParseBoundaryLines(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const ExportError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ScaleBar, TheLongestRoundLengthThatFits) {
  const struct {
    double perNm, maxPoints, nm;
  } kCases[] = {{2.49, 135, 50}, {1.0, 135, 100}, {9.7, 135, 10}, {0.1, 135, 1000},
                {0.05, 135, 2000}, {40, 135, 2}, {200, 135, 1}};
  for (const auto& c : kCases) EXPECT_DOUBLE_EQ(ScaleBarNm(c.perNm, c.maxPoints), c.nm) << c.perNm;
}

}  // namespace
}  // namespace qelvor::exporting
