// The class airspace of a NASR download: its shapefile found in the
// download, read, and written as the data folder's airspace file, which
// the navigation log's reader takes.

#include <gtest/gtest.h>
#include <shapefil.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "data/class_airspace.h"
#include "data/data_command.h"
#include "data/nasr_download.h"
#include "export/export_error.h"
#include "airspace/airspace_data.h"
#include "airspace/airspace_geometry.h"
#include "export/navlog/airspace_pages.h"
#include "nasr/nasr_fixture.h"
#include "platform/files/dos_names.h"

namespace qelvor::data::testing {
namespace {

using platform_testing::ScratchDir;
using Ring = std::vector<std::pair<double, double>>;  // lon, lat; closed

struct Limit {
  const char *value, *unit, *code;
};

struct Shape {
  const char* localType;
  const char* classCode;
  const char* name;
  Limit lower, upper;
  std::vector<Ring> rings;  // outlines clockwise, holes counter-clockwise
  const char* hours = "";
};

// A square of `half` degrees around (lon, lat), clockwise or not.
Ring Square(double lon, double lat, double half, bool clockwise = true) {
  Ring r{{lon - half, lat - half}, {lon - half, lat + half}, {lon + half, lat + half}, {lon + half, lat - half}};
  if (!clockwise) std::reverse(r.begin(), r.end());
  r.push_back(r.front());
  return r;
}

// A circle of 4 NM at (lon, lat) in 2000 points, clockwise.
Ring Circle(double lon, double lat) {
  Ring r;
  for (int i = 0; i <= 2000; ++i) {
    const double a = -2 * M_PI * i / 2000;
    r.push_back({lon + 4.0 / 60 * std::sin(a) / std::cos(lat * M_PI / 180), lat + 4.0 / 60 * std::cos(a)});
  }
  r.back() = r.front();
  return r;
}

// The shapefile of the shapes under dir/base (.shp, .shx, .dbf), its
// attributes as the FAA's text fields.
ShapefileBytes WriteShapefile(const ScratchDir& dir, const std::string& base, const std::vector<Shape>& shapes) {
  const std::string path = dir / base;
  SHPHandle shp = SHPCreate(path.c_str(), SHPT_POLYGON);
  DBFHandle dbf = DBFCreate((path + ".dbf").c_str());
  const char* fields[] = {"IDENT", "NAME", "CLASS", "LOCAL_TYPE", "UPPER_VAL", "UPPER_UOM", "UPPER_CODE",
                          "LOWER_VAL", "LOWER_UOM", "LOWER_CODE", "WKHR_RMK"};
  for (const char* f : fields) DBFAddField(dbf, f, FTString, 80, 0);
  for (const Shape& s : shapes) {
    std::vector<int> starts;
    std::vector<double> x, y;
    for (const Ring& ring : s.rings) {
      starts.push_back(static_cast<int>(x.size()));
      for (const auto& [lon, lat] : ring) x.push_back(lon), y.push_back(lat);
    }
    SHPObject* o = SHPCreateObject(SHPT_POLYGON, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                                   static_cast<int>(x.size()), x.data(), y.data(), nullptr, nullptr);
    const int id = SHPWriteObject(shp, -1, o);
    SHPDestroyObject(o);
    const char* values[] = {"XXX",         s.name,       s.classCode,  s.localType,
                            s.upper.value, s.upper.unit, s.upper.code, s.lower.value,
                            s.lower.unit,  s.lower.code, s.hours};
    for (int f = 0; f < 11; ++f) DBFWriteStringAttribute(dbf, id, f, values[f]);
  }
  SHPClose(shp);
  DBFClose(dbf);
  return {dir.Get(base + ".shp"), dir.Get(base + ".shx"), dir.Get(base + ".dbf"), base + ".shp"};
}

constexpr char kShipped[] =
    "# shipped\n"
    "CYCLE 2026-04-16\n"
    "AREA\tCLASS_B\tORLANDO CLASS B\t0 SFC\t10000 MSL\t\n-81.5 28.4 -81.2 28.4 -81.2 28.6\n"
    "AREA\tRESTRICTED\tR-2910 TEST\t0 SFC\t8000 MSL\tSUNRISE-SUNSET\n-81.0 28.0 -80.9 28.0 -80.9 28.1\n"
    "END 2 areas\n";

// Orlando's Class B: a surface shelf with a hole, a shelf of two outlines;
// a Class D up to the floor above; a Class C known by its CLASS alone with
// its ceiling as a flight level; a Class E, which the file leaves out.
std::vector<Shape> Orlando() {
  return {
      {"CLASS_B", "B", "ORLANDO CLASS B", {"0", "FT", "SFC"}, {"10000", "FT", "MSL"},
       {Square(-81.3, 28.4, 0.2), Square(-81.3, 28.4, 0.05, false)}},
      {"CLASS_B", "B", "ORLANDO CLASS B", {"1600", "FT", "MSL"}, {"10000", "FT", "MSL"},
       {Square(-81.8, 28.4, 0.2), Square(-80.8, 28.4, 0.2)}},
      {"CLASS_D", "D", "ORLANDO EXECUTIVE CLASS D", {"0", "FT", "SFC"}, {"-9998", "FT", "MSL"},
       {Circle(-81.33, 28.55)}, "0700-2300\tLOCAL"},
      {"", "C", "DAYTONA BEACH CLASS C", {"1200", "FT", "MSL"}, {"40", "FL", "STD"}, {Square(-81.05, 29.18, 0.1)}},
      {"CLASS_E2", "E", "ORLANDO CLASS E2", {"0", "FT", "SFC"}, {"-9998", "FT", "MSL"}, {Square(-81.3, 28.4, 0.1)}},
  };
}

// Distance in NM from p to the segment a-b on a local plane (lon, lat).
double DistanceNm(std::pair<double, double> p, const GeoPoint& a, const GeoPoint& b) {
  const double k = std::cos(a.lat * M_PI / 180);
  const double px = (p.first - a.lon) * 60 * k, py = (p.second - a.lat) * 60;
  const double bx = (b.lon - a.lon) * 60 * k, by = (b.lat - a.lat) * 60;
  const double len2 = bx * bx + by * by;
  const double t = len2 == 0 ? 0 : std::clamp((px * bx + py * by) / len2, 0.0, 1.0);
  return std::hypot(px - t * bx, py - t * by);
}

TEST(ClassAirspace, TheShapefileBecomesTheFileTheNavigationLogReads) {
  ScratchDir dir;
  const ShapefileBytes shapes = WriteShapefile(dir, "Class_Airspace", Orlando());
  const AirspaceData data =
      ParseAirspace(ClassAirspaceText(shapes, "2026-10-29", kShipped));
  ASSERT_EQ(data.cycles, (std::vector<std::string>{"2026-10-29", "2026-04-16"}));
  const struct {
    const char* name;
    const char* limits;
    std::size_t rings, cycle;
    const char* schedule;
  } kAreas[] = {
      {"ORLANDO CLASS B", "SFC-10000 MSL", 2, 0, ""},  // the outline and its hole
      {"ORLANDO CLASS B", "1600 MSL-10000 MSL", 1, 0, ""},
      {"ORLANDO CLASS B", "1600 MSL-10000 MSL", 1, 0, ""},
      {"ORLANDO EXECUTIVE CLASS D", "SFC-below the airspace above", 1, 0, "0700-2300 LOCAL"},
      {"DAYTONA BEACH CLASS C", "1200 MSL-4000 MSL", 1, 0, ""},
      {"R-2910 TEST", "SFC-8000 MSL", 1, 1, "SUNRISE-SUNSET"},  // the shipped one's Class B is replaced
  };
  ASSERT_EQ(data.areas.size(), std::size(kAreas));
  for (std::size_t i = 0; i < data.areas.size(); ++i) {
    SCOPED_TRACE(kAreas[i].name);
    const Airspace& a = data.areas[i];
    EXPECT_EQ(a.name, kAreas[i].name);
    EXPECT_EQ(LimitsText(a), kAreas[i].limits);
    EXPECT_EQ(a.rings.size(), kAreas[i].rings);
    EXPECT_EQ(a.cycle, kAreas[i].cycle);
    EXPECT_EQ(a.schedule, kAreas[i].schedule);
  }
  // The circle thinned, every source point within 0.05 NM of what is kept.
  const std::vector<GeoPoint>& kept = data.areas[3].rings[0];
  EXPECT_LT(kept.size(), 1000u);
  double worst = 0;
  for (const auto& p : Circle(-81.33, 28.55)) {
    double best = INFINITY;
    for (std::size_t i = 0; i < kept.size(); ++i)
      best = std::min(best, DistanceNm(p, kept[i], kept[(i + 1) % kept.size()]));
    worst = std::max(worst, best);
  }
  EXPECT_LE(worst, 0.05);
  const AirspaceIndex index(data);
  EXPECT_EQ(ListAirspace({}, data, index, std::nullopt).header,
            "Airspace: Class B, C and D of NASR cycle 2026-10-29; special-use areas of NASR cycle "
            "2026-04-16. Temporary flight restrictions are not included: check NOTAMs.");
}

TEST(ClassAirspace, WhatIsNoHeightOrNoWholeFileRefusesTheDownload) {
  const Ring square = Square(-81.3, 28.4, 0.1);
  const struct {
    const char* what;
    Limit lower, upper;
    const char* shipped;
    const char* message;
  } kCases[] = {
      {"a floor up to the floor above", {"-9998", "FT", "MSL"}, {"3000", "FT", "MSL"}, kShipped,
       "shape 1 (X CLASS D): the floor \"-9998 FT MSL\" is no height"},
      {"a ceiling in metres", {"0", "FT", "SFC"}, {"900", "M", "MSL"}, kShipped, "the ceiling \"900 M MSL\""},
      {"a reference of no kind", {"700", "FT", "XYZ"}, {"3000", "FT", "MSL"}, kShipped, "the floor \"700 FT XYZ\""},
      {"a value that is no number", {"0", "FT", "SFC"}, {"nan", "FT", "MSL"}, kShipped, "the ceiling \"nan FT MSL\""},
      {"a ceiling of no value", {"0", "FT", "SFC"}, {"", "FT", "MSL"}, kShipped, "the ceiling \" FT MSL\""},
      {"the shipped file cut short", {"0", "FT", "SFC"}, {"3000", "FT", "MSL"}, "CYCLE 2026-04-16\n",
       "the shipped airspace: the file is cut short"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const ShapefileBytes shapes =
        WriteShapefile(dir, "Class_Airspace", {{"CLASS_D", "D", "X CLASS D", c.lower, c.upper, {square}}});
    try {
      ClassAirspaceText(shapes, "2026-10-29", c.shipped);
      ADD_FAILURE() << "taken";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Bytes that are no shapefile.
  EXPECT_THROW(ClassAirspaceText({"not a shapefile", "", "", "x.shp"}, "2026-10-29", kShipped), std::runtime_error);
}

TEST(ClassAirspace, FoundByNameAnywhereInTheDownload) {
  ScratchDir dir;
  const ShapefileBytes shapes = WriteShapefile(dir, "Class_Airspace", Orlando());
  const Tables parts{{"Class_Airspace.shp", shapes.shp}, {"Class_Airspace.shx", shapes.shx},
                     {"Class_Airspace.dbf", shapes.dbf}};
  // Extracted: a folder deep in the subscription, named in another case.
  dir.MakeDirs("extracted/Additional_Data/Shape_Files");
  for (const auto& [name, bytes] : parts) dir.Put("extracted/Additional_Data/Shape_Files/" + ToUpperDos(name), bytes);
  // The subscription zip with the parts in a folder of its own.
  Tables subscription{{"CSV_Data/x_CSV.zip", "not read"}};
  for (const auto& [name, bytes] : parts) subscription["Additional_Data/Shape_Files/" + name] = bytes;
  WriteZip(dir / "subscription.zip", subscription);
  // A zip of the shapefile inside the subscription zip.
  WriteZip(dir / "shapes.zip", parts);
  WriteZip(dir / "nested.zip", {{"Additional_Data/class_airspace_shape_files.zip", dir.Get("shapes.zip")}});
  WriteZip(dir / "without.zip", {{"APT_BASE.csv", "x"}});
  WriteZip(dir / "no-dbf.zip", {{"Class_Airspace.shp", shapes.shp}, {"Class_Airspace.shx", shapes.shx}});
  const struct {
    std::string path;
    bool found;
    const char* message;  // of a refusal
  } kCases[] = {
      {dir / "extracted", true, nullptr},
      {dir / "subscription.zip", true, nullptr},
      {dir / "nested.zip", true, nullptr},
      {dir / "without.zip", false, nullptr},
      {dir / "no-dbf.zip", false, "has no CLASS_AIRSPACE.DBF beside it"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    try {
      const std::optional<ShapefileBytes> found = FindShapefile(c.path, "Class_Airspace");
      EXPECT_EQ(c.message, nullptr) << "not refused";
      ASSERT_EQ(found.has_value(), c.found);
      if (found) {
        EXPECT_EQ(found->shp, shapes.shp);
        EXPECT_EQ(found->shx, shapes.shx);
        EXPECT_EQ(found->dbf, shapes.dbf);
      }
    } catch (const std::runtime_error& e) {
      ASSERT_NE(c.message, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The import writes the data folder's airspace file beside the state files;
// a download without the shapefile leaves the one in place.
TEST(ClassAirspace, TheImportRenewsTheDataFoldersAirspace) {
  ScratchDir dir;
  const Download download = WriteDownload(dir, "next", FixtureTables("2026/10/29"));
  const ShapefileBytes shapes = WriteShapefile(dir, "Class_Airspace", Orlando());
  Tables subscription{{"CSV_Data/29_Oct_2026_CSV.zip", dir.Get("next-CSV.zip")},
                      {"Additional_Data/Shape_Files/Class_Airspace.shp", shapes.shp},
                      {"Additional_Data/Shape_Files/Class_Airspace.shx", shapes.shx},
                      {"Additional_Data/Shape_Files/Class_Airspace.dbf", shapes.dbf}};
  WriteZip(dir / "with-airspace.zip", subscription);
  dir.Put("shipped-airspace.txt", kShipped);
  dir.MakeDirs("data");
  auto run = [&](const std::string& nasr) {
    std::ostringstream out, err;
    DataCommandFiles files;
    files.boundaries = std::string(QELVOR_SOURCE_DIR) + "/data/boundaries/STATES.POL";
    files.airspace = dir / "shipped-airspace.txt";
    const std::string folder = dir / "data";
    files.dataFolder = [folder] { return folder; };
    const char* argv[] = {"qelvor-data", "--nasr", nasr.c_str(), "--force"};
    const int status = RunDataCommand(4, argv, out, err, files);
    EXPECT_EQ(status, 0) << err.str();
    return err.str();
  };
  const std::string progress = run(dir / "with-airspace.zip");
  EXPECT_NE(progress.find("Class_Airspace.shp: 5 areas of Class B, C and D"), std::string::npos) << progress;
  const std::string written = dir.Get("data/AIRSPACE.TXT");
  const AirspaceData data = ParseAirspace(written);
  EXPECT_EQ(data.cycles, (std::vector<std::string>{"2026-10-29", "2026-04-16"}));
  EXPECT_EQ(data.areas.size(), 6u);
  run(download.subscription);
  EXPECT_EQ(dir.Get("data/AIRSPACE.TXT"), written);
}

}  // namespace
}  // namespace qelvor::data::testing
