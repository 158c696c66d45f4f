#include "export/route_export.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "platform/scratch_dir.h"
#include "support/program_run.h"

namespace qelvor::exporting {
namespace {

WaypointRecord Record(const char* name, float latDeg, float latMin, float lonDeg, float lonMin) {
  WaypointRecord r;
  r.name = name;
  r.latDeg = latDeg;
  r.latMin = latMin;
  r.lonDeg = lonDeg;
  r.lonMin = lonMin;
  return r;
}

TEST(RouteExport, PositionsAreNorthAndEastPositive) {
  struct Case {
    WaypointRecord record;
    double lat, lon;
  };
  // Hand-computed: degrees + minutes / 60, the longitude's sign turned.
  const Case kCases[] = {
      {Record("ORLANDO EXEC", 28, 32.73f, 81, 19.97f), 28.5455, -81.332833},
      {Record("EAST OF GREENWICH", 51, 28.5f, -0, -30.0f), 51.475, 0.5},
      {Record("SOUTH AND EAST", -33, -56.4f, -151, -10.2f), -33.94, 151.17},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.record.name);
    EXPECT_NEAR(LatitudeNorth(c.record), c.lat, 1e-6);
    EXPECT_NEAR(LongitudeEast(c.record), c.lon, 1e-6);
  }
}

TEST(RouteExport, FlightPlanIdentities) {
  struct Case {
    const char* ident;
    const char* state;
    const char* name;
    FplKind kind;
    const char* identifier;
  };
  const Case kCases[] = {
      {"ORL", "FL", "ORLANDO EXEC", FplKind::Airport, "KORL"},
      {"ORL", "fl", "ORLANDO EXEC", FplKind::Airport, "KORL"},
      {"X04", "FL", "ORLANDO APOPKA", FplKind::User, "X04"},
      {"VORL", "FL", "ORLANDO VORTAC", FplKind::Vor, "ORL"},
      // Alaska's and Hawaii's ICAO codes do not follow from the identifier.
      {"ANC", "AK", "TED STEVENS ANCHORAGE INTL", FplKind::User, "ANC"},
      {"HNL", "HI", "DANIEL K INOUYE INTL", FplKind::User, "HNL"},
      // A four-letter V identifier of something that is not a VOR.
      {"VABC", "TX", "VALLEY RANCH", FplKind::User, "VABC"},
      {"my-pt", "FL", "FIELD", FplKind::User, "MYPT"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.ident);
    const FplIdentity id = FplIdentityFor(ExportPoint{c.ident, c.state, c.name, 0, 0});
    EXPECT_EQ(id.kind, c.kind);
    EXPECT_EQ(id.identifier, c.identifier);
  }
}

ExportRoute SmallRoute() {
  ExportRoute route;
  route.name = "ORL-PBI";
  route.points = {{"ORL", "FL", "A & B <FIELD> \"Q\"", 28.5455, -81.332833},
                  {"VORL", "FL", "ORLANDO VORTAC", 28.542667, -81.335},
                  {"PBI", "FL", "PALM BEACH INTL", 26.683167, -80.095667}};
  route.legs = {{152, 38, 158}, {160, 120, 166}};
  return route;
}

TEST(RouteExport, GpxEscapesNamesAndKeepsTheRouteOrder) {
  const std::string gpx = GpxDocument(SmallRoute());
  EXPECT_NE(gpx.find("A &amp; B &lt;FIELD&gt;"), std::string::npos) << gpx;
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse(gpx.c_str()), tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* rte = doc.FirstChildElement("gpx")->FirstChildElement("rte");
  EXPECT_STREQ(rte->FirstChildElement("name")->GetText(), "ORL-PBI");
  const tinyxml2::XMLElement* pt = rte->FirstChildElement("rtept");
  EXPECT_STREQ(pt->Attribute("lat"), "28.545500");
  EXPECT_STREQ(pt->Attribute("lon"), "-81.332833");
  EXPECT_STREQ(pt->FirstChildElement("desc")->GetText(), "A & B <FIELD> \"Q\"");
  EXPECT_STREQ(pt->FirstChildElement("cmt")->GetText(), "TC 152 DIST 38 NM MC 158");
  pt = pt->NextSiblingElement("rtept")->NextSiblingElement("rtept");
  EXPECT_STREQ(pt->FirstChildElement("name")->GetText(), "PBI");
  EXPECT_EQ(pt->FirstChildElement("cmt"), nullptr);  // the destination starts no leg
}

TEST(RouteExport, BothFilesNameTheDatabasesCycles) {
  ExportRoute route = SmallRoute();
  for (const std::string& document : {GpxDocument(route), FplDocument(route)})
    EXPECT_EQ(document.find("cycle"), std::string::npos) << document;  // no facts: no cycle
  route.cycles = "Waypoint database: airports of the 2026-09-03 NASR cycle, VORs of the 2026-04-16 cycle.";
  tinyxml2::XMLDocument gpx;
  ASSERT_EQ(gpx.Parse(GpxDocument(route).c_str()), tinyxml2::XML_SUCCESS);
  // GPX puts metadata first, before the route.
  const tinyxml2::XMLElement* first = gpx.FirstChildElement("gpx")->FirstChildElement();
  EXPECT_STREQ(first->Name(), "metadata");
  EXPECT_STREQ(first->FirstChildElement("desc")->GetText(), route.cycles.c_str());
  const std::string fpl = FplDocument(route);
  tinyxml2::XMLDocument plan;
  ASSERT_EQ(plan.Parse(fpl.c_str()), tinyxml2::XML_SUCCESS);
  EXPECT_NE(fpl.find("<!-- " + route.cycles + " -->"), std::string::npos) << fpl;
}

TEST(RouteExport, CodePage437TextsComeOutAsWellFormedUtf8) {
  // A hand-entered "CAFÉ" is byte 0x90 in the state file; a control byte
  // in a name has no place in XML.
  ExportRoute route = SmallRoute();
  route.points[0].name = "CAF\x90 \x01" "BAR\x1b";
  route.points[0].ident = "C\x07" "AF";
  const std::string documents[] = {GpxDocument(route), FplDocument(route)};
  platform_testing::ScratchDir dir;
  for (const std::string& document : documents) {
    testing::WriteHostFile(dir / "route.xml", document);
    // A strict parser: it refuses bytes that are no UTF-8 and control bytes.
    EXPECT_EQ(testing::CommandOutput("python3 -c 'import sys, xml.dom.minidom as m; "
                                     "m.parse(sys.argv[1]); print(\"ok\")' '" +
                                     (dir / "route.xml") + "' 2>&1"),
              "ok\n")
        << document;
  }
  EXPECT_NE(documents[0].find("<desc>CAF\xc3\x89 BAR</desc>"), std::string::npos) << documents[0];
  EXPECT_NE(documents[0].find("<name>CAF</name>"), std::string::npos) << documents[0];
}

TEST(RouteExport, FlightPlanRoutePointsReferToTheTable) {
  ExportRoute route = SmallRoute();
  route.points.push_back(route.points[0]);  // back to where it started
  const std::string fpl = FplDocument(route);
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse(fpl.c_str()), tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* plan = doc.FirstChildElement("flight-plan");
  EXPECT_STREQ(plan->Attribute("xmlns"), "http://www8.garmin.com/xmlschemas/FlightPlan/v1");
  int entries = 0;
  for (auto* w = plan->FirstChildElement("waypoint-table")->FirstChildElement("waypoint"); w;
       w = w->NextSiblingElement("waypoint"))
    ++entries;
  EXPECT_EQ(entries, 3);
  const char* expected[] = {"KORL", "ORL", "KPBI", "KORL"};
  const char* types[] = {"AIRPORT", "VOR", "AIRPORT", "AIRPORT"};
  int i = 0;
  for (auto* p = plan->FirstChildElement("route")->FirstChildElement("route-point"); p;
       p = p->NextSiblingElement("route-point"), ++i) {
    ASSERT_LT(i, 4);
    EXPECT_STREQ(p->FirstChildElement("waypoint-identifier")->GetText(), expected[i]);
    EXPECT_STREQ(p->FirstChildElement("waypoint-type")->GetText(), types[i]);
  }
  EXPECT_EQ(i, 4);
  // Comments keep to the schema's letters: the "&" and quotes became blanks.
  EXPECT_NE(fpl.find("<comment>A   B  FIELD   Q</comment>"), std::string::npos) << fpl;
}

// The identifiers of the table and of the route points, in document order.
struct FplIds {
  std::vector<std::string> table, route;
};

FplIds IdsOf(const std::string& fpl) {
  tinyxml2::XMLDocument doc;
  EXPECT_EQ(doc.Parse(fpl.c_str()), tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* plan = doc.FirstChildElement("flight-plan");
  FplIds ids;
  for (auto* w = plan->FirstChildElement("waypoint-table")->FirstChildElement("waypoint"); w;
       w = w->NextSiblingElement("waypoint"))
    ids.table.push_back(w->FirstChildElement("identifier")->GetText());
  for (auto* p = plan->FirstChildElement("route")->FirstChildElement("route-point"); p;
       p = p->NextSiblingElement("route-point"))
    ids.route.push_back(p->FirstChildElement("waypoint-identifier")->GetText());
  return ids;
}

TEST(RouteExport, TwoPositionsNeverShareATableEntry) {
  const ExportPoint orl{"ORL", "FL", "ORLANDO EXEC", 28.5455, -81.332833};
  const ExportPoint fl{"my-pt", "FL", "FIELD", 28.0, -81.0};
  const ExportPoint ga{"MYPT", "GA", "FARM", 33.0, -84.0};  // 300 NM away, same identifier
  const ExportPoint third{"MY PT", "AL", "STRIP", 32.0, -86.0};
  const ExportPoint named1{"MYPT1", "SC", "PASTURE", 34.0, -81.0};
  const ExportPoint longA{"ABCDEFGHIJKLM", "FL", "A", 27.0, -81.0};
  const ExportPoint longB{"ABCDEFGHIJKLN", "FL", "B", 27.5, -81.5};
  struct Case {
    const char* what;
    std::vector<ExportPoint> points;
    std::vector<std::string> table, route;
  };
  const Case kCases[] = {
      {"the second takes a digit", {orl, fl, ga}, {"KORL", "MYPT", "MYPT1"},
       {"KORL", "MYPT", "MYPT1"}},
      {"a third takes the next", {fl, ga, third}, {"MYPT", "MYPT1", "MYPT2"},
       {"MYPT", "MYPT1", "MYPT2"}},
      {"flown again, each keeps its entry", {fl, ga, fl, ga}, {"MYPT", "MYPT1"},
       {"MYPT", "MYPT1", "MYPT", "MYPT1"}},
      {"the same position shares", {fl, orl, fl}, {"MYPT", "KORL"}, {"MYPT", "KORL", "MYPT"}},
      {"a suffix never takes a name in use", {fl, ga, named1}, {"MYPT", "MYPT1", "MYPT11"},
       {"MYPT", "MYPT1", "MYPT11"}},
      {"a suffix stays within twelve characters", {longA, longB},
       {"ABCDEFGHIJKL", "ABCDEFGHIJK1"}, {"ABCDEFGHIJKL", "ABCDEFGHIJK1"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ExportRoute route;
    route.name = "ROUTE";
    route.points = c.points;
    const FplIds ids = IdsOf(FplDocument(route));
    EXPECT_EQ(ids.table, c.table);
    EXPECT_EQ(ids.route, c.route);
  }
}

}  // namespace
}  // namespace qelvor::exporting
