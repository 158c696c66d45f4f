// The export's look-up of a saved log's waypoints: a log saved with the
// chart's ICAO identifiers exports as one saved with the database's.

#include "export/route_loader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/scratch_dir.h"

namespace qelvor::exporting {
namespace {

using platform_testing::ScratchDir;

// One leg of a saved log, 17 fields, from one New Jersey field to another.
std::string Leg(const std::string& from, const std::string& to) {
  return " 3 ," + from + ",NJ," + to + ",nj, 264 , 10 , 6 , 1 ,,, 276 , 10 , 6 , 1 , 100 ,?\r\n";
}

TEST(RouteLoader, IcaoIdentifiersInALogExportAsTheDatabasesOwn) {
  ScratchDir dir;
  dir.Put("NJ.FIL",
          "TEB,TETERBORO,40,51.01,74,3.65,12,\r\n"
          "CDW,ESSEX COUNTY,40,52.50,74,16.90,12,\r\n");
  dir.Put("AS-FILED", Leg("TEB", "CDW"));
  dir.Put("AS-CHART", Leg("KTEB", "KCDW"));
  dir.Put("MIXED", Leg("KTEB", "CDW"));
  const DosFiles files(std::map<char, std::string>{{'C', dir.Path()}}, dir.Path());

  const ExportRoute filed = LoadRoute(files, "", "AS-FILED");
  ASSERT_EQ(filed.points.size(), 2u);
  EXPECT_EQ(filed.points[0].name, "TETERBORO");
  for (const char* log : {"AS-CHART", "MIXED"}) {
    const ExportRoute route = LoadRoute(files, "", log);
    ASSERT_EQ(route.points.size(), filed.points.size()) << log;
    for (std::size_t i = 0; i < route.points.size(); ++i) {
      const ExportPoint& p = route.points[i];
      const ExportPoint& q = filed.points[i];
      EXPECT_EQ(p.ident, q.ident) << log << " point " << i;
      EXPECT_EQ(p.name, q.name) << log << " point " << i;
      EXPECT_EQ(p.lat, q.lat) << log << " point " << i;
      EXPECT_EQ(p.lon, q.lon) << log << " point " << i;
      EXPECT_EQ(FplIdentityFor(p).identifier, FplIdentityFor(q).identifier) << log;
    }
  }
  EXPECT_EQ(FplIdentityFor(filed.points[0]).identifier, "KTEB");

  // K and an identifier the database lacks is still not in it.
  dir.Put("MISSING", Leg("KTEB", "KZZZ"));
  try {
    LoadRoute(files, "", "MISSING");
    ADD_FAILURE() << "KZZZ was found";
  } catch (const ExportError& e) {
    EXPECT_STREQ(e.what(), "waypoint KZZZ is not in the database of state nj");
  }
}

// A record typed off the globe before positions were checked is refused,
// named, rather than exported as a point no chart has.
TEST(RouteLoader, RefusesARecordOffTheGlobe) {
  ScratchDir dir;
  dir.Put("FL.FIL",
          "ORL,ORLANDO EXEC,28,32.73,81,19.97,-7,\r\n"
          "QQ1,FAR,91,0,181,0,,\r\n"
          "QQ2,MINUTES,28,60,81,0,,\r\n"
          "QQ3,EDGE,-90,0,180,0,,\r\n");
  const DosFiles files(std::map<char, std::string>{{'C', dir.Path()}}, dir.Path());
  EXPECT_EQ(LocateWaypoint(files, "", "QQ3", "FL").lat, -90.0);
  for (const char* ident : {"QQ1", "QQ2"}) {
    try {
      LocateWaypoint(files, "", ident, "FL");
      ADD_FAILURE() << ident << " was exported";
    } catch (const ExportError& e) {
      const std::string named = std::string("waypoint ") + ident + " of FL.FIL is off the globe";
      EXPECT_EQ(std::string(e.what()).find(named), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace qelvor::exporting
