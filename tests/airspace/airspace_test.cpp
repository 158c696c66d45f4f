#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "airspace/airspace_data.h"
#include "airspace/airspace_geometry.h"
#include "airspace/airspace_list.h"
#include "support/program_run.h"

namespace qelvor {
namespace {

constexpr const char* kHead = "CYCLE 2026-04-16\nAREA\tRESTRICTED\tR-1 TEST\t0 SFC\t5000 MSL\t\n";

// The text closed by the END line that counts its areas.
std::string Whole(const std::string& text) {
  std::size_t areas = 0;
  for (std::size_t at = text.find("AREA\t"); at != std::string::npos; at = text.find("AREA\t", at + 1)) ++areas;
  return text + "END " + std::to_string(areas) + " areas\n";
}

// An area of the given rings, as the file gives them (longitude latitude).
Airspace AreaOf(const std::string& rings) { return ParseAirspace(Whole(kHead + rings)).areas.at(0); }

TEST(AirspaceGeometry, WhereALegMeetsAnArea) {
  // A square of half a degree, a diamond whose west corner is at 74 W, a
  // square across 180 degrees, a box in Alaska north of the chord of a
  // leg along 60 N, one south of it, and a square with a hole.
  const std::string square = "-74 40 -73.5 40 -73.5 40.5 -74 40.5\n";
  const std::string diamond = "-74 40 -73.8 40.2 -73.6 40 -73.8 39.8\n";
  const std::string dateline = "179.5 51 -179.5 51 -179.5 52 179.5 52\n";
  const std::string north = "-137 60.5 -133 60.5 -133 60.95 -137 60.95\n";
  const std::string south = "-137 59.5 -133 59.5 -133 59.9 -137 59.9\n";
  const std::string holed = "-95 39 -94 39 -94 40 -95 40\n-94.8 39.2 -94.2 39.2 -94.2 39.8 -94.8 39.8\n";
  const struct {
    const char* what;
    const std::string& rings;
    GeoPoint a, b;
    std::optional<double> along;  // nullopt: never in it
  } kCases[] = {
      {"passes through", square, {40.25, -74.5}, {40.25, -73.0}, 1.0 / 3},
      {"starts inside", square, {40.25, -73.75}, {41, -73.75}, 0.0},
      {"ends inside", square, {39, -73.75}, {40.25, -73.75}, 0.8},
      {"inside from start to end", square, {40.1, -73.9}, {40.4, -73.6}, 0.0},
      {"touches a corner", diamond, {39.5, -74}, {40.5, -74}, 0.5},
      {"near but outside", diamond, {39.5, -74.01}, {40.5, -74.01}, std::nullopt},
      {"across 180 degrees", dateline, {51.5, 179}, {51.5, -179}, 0.25},
      {"starts east of 180 inside", dateline, {51.5, -179.9}, {51.5, -178}, 0.0},
      {"far along the same parallel", dateline, {51.5, -170}, {51.5, -169}, std::nullopt},
      {"bows into what the chord misses", north, {60, -150}, {60, -120}, 0.45},
      {"bows away from what lies south", south, {60, -150}, {60, -120}, std::nullopt},
      {"within the hole", holed, {39.4, -94.6}, {39.6, -94.4}, std::nullopt},
      {"out of the hole", holed, {39.5, -94.5}, {39.5, -93.5}, 0.3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> along = LegEntry(c.a, c.b, AreaOf(c.rings));
    ASSERT_EQ(along.has_value(), c.along.has_value());
    if (along) {
      EXPECT_NEAR(*along, *c.along, 0.02);
    }
    // The index finds every area a leg meets.
    const AirspaceData data = ParseAirspace(Whole(kHead + c.rings));
    const AirspaceIndex index(data);
    if (along) {
      EXPECT_EQ(index.Near(LegBox(c.a, c.b)).size(), 1u);
    }
  }
}

TEST(AirspaceData, ABrokenFileIsRefusedNamingTheLine) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {
      {"AREA\tMOA\tX\t0 SFC\t5000 MSL\t\n1 2 3 4 5 6\n", "line 1: an area before the CYCLE line"},
      {"# nothing but a comment\n", "no CYCLE line names the NASR cycle"},
      {"CYCLE 2026-4-16\n", "line 1:"},
      {"CYCLE 2026-04-16\n1 2 3 4 5 6\n", "line 2: a ring before any area"},
      {"CYCLE 2026-04-16\nAREA\tMOA\tX\t0 SFC\t5000 MSL\n", "line 2:"},
      {"CYCLE 2026-04-16\nAREA\tCLASS_E2\tX\t0 SFC\t5000 MSL\t\n", "no such kind"},
      {"CYCLE 2026-04-16\nAREA\tMOA\tX\t0 SFC\t5000 FT\t\n", "neither MSL"},
      {"CYCLE 2026-04-16\nAREA\tMOA\tX\t-5 SFC\t5000 MSL\t\n", "no height"},
      {"CYCLE 2026-04-16\nAREA\tMOA\tX\t0 SFC\t5000 MSL\t\n1 2 3 4 5\n", "line 3: the ring ends half-way"},
      {"CYCLE 2026-04-16\nAREA\tMOA\tX\t0 SFC\t5000 MSL\t\n1 2 3 4\n", "fewer than three points"},
      {"CYCLE 2026-04-16\nAREA\tMOA\tX\t0 SFC\t5000 MSL\t\n1 2 3 4 5 95\n", "off the earth"},
      {"CYCLE 2026-04-16\nAREA\tMOA\tX\t0 SFC\t5000 MSL\t\n1 2 3 x 5 6\n", "no number"},
      {"CYCLE 2026-04-16\nAREA\tMOA\tX\t0 SFC\t5000 MSL\t\n", "has no ring"},
      {"CYCLE 2026-04-16\nAREA\tMOA\tX\tBELOW\t5000 MSL\t\n", "line 2: a floor is a height"},
  };
  for (const auto& c : kCases) {
    try {
      ParseAirspace(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const AirspaceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Every cut of the shipped file that ends on a line of its own: the first
// lines up to an area (the Class B of Orlando and the rest missing), the
// areas without their END line, half an END line.
TEST(AirspaceData, AFileCutShortIsRefusedNotReadAsNoAirspace) {
  std::ifstream in(testing::SourcePath("data/map/AIRSPACE.TXT"), std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(ParseAirspace(whole).areas.size(), 2000u);
  // Up to the fourth AREA line: three areas whole, the rest gone.
  std::size_t fourth = 0;
  for (int i = 0; i < 4; ++i) fourth = whole.find("\nAREA\t", fourth + 1);
  const std::string one = std::string(kHead) + "0 0 1 0 1 1\n";
  const std::size_t end = whole.rfind("END ");
  const struct {
    const char* what;
    std::string text;
    const char* message;
  } kCases[] = {
      {"head: the first three areas", whole.substr(0, fourth + 1), "the file is cut short"},
      {"everything but the END line", whole.substr(0, end), "the file is cut short"},
      {"half the END line", whole.substr(0, end + 5), "the END line is not"},
      {"an area fewer than counted", one + "END 2 areas\n", "the END line counts 2 areas, the file holds 1"},
      {"a line after the END line", Whole(one) + "0 0 1 0 1 1\n",
       "line 5: a line after the END line"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    try {
      ParseAirspace(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const AirspaceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// The data folder's file: the class airspace of a download and the
// special-use areas of the shipped file, each under its own cycle.
TEST(AirspaceData, EachAreaKeepsTheCycleItComesFrom) {
  const AirspaceData data = ParseAirspace(
      "CYCLE 2026-10-29\n"
      "AREA\tCLASS_D\tTETERBORO CLASS D\t0 SFC\tBELOW\t\n-74.1 40.8 -73.9 40.8 -73.9 40.9\n"
      "CYCLE 2026-04-16\n"
      "AREA\tRESTRICTED\tR-1 TEST\t0 SFC\t5000 MSL\t\n-74 40 -73.5 40 -73.5 40.5\n"
      "AREA\tMOA\tM TEST\t500 AGL\t9000 MSL\t\n-74 40 -73.5 40 -73.5 40.5\n"
      "END 3 areas\n");
  ASSERT_EQ(data.cycles, (std::vector<std::string>{"2026-10-29", "2026-04-16"}));
  ASSERT_EQ(data.areas.size(), 3u);
  EXPECT_EQ(data.areas[0].cycle, 0u);
  EXPECT_EQ(data.areas[1].cycle, 1u);
  EXPECT_EQ(data.areas[2].cycle, 1u);
  EXPECT_EQ(data.areas[0].ceiling.reference, LimitReference::Below);
  const AirspaceIndex index(data);
  const AirspaceList list = ListAirspace({}, data, index, std::nullopt);
  EXPECT_EQ(list.header,
            "Airspace: Class B, C and D of NASR cycle 2026-10-29; special-use areas of NASR cycle 2026-04-16. "
            "Temporary flight restrictions are not included: check NOTAMs.");
}

TEST(AirspaceList, LimitsAndTheCruiseAltitude) {
  const struct {
    const char* floor;
    const char* ceiling;
    int altitude;
    const char* limits;
    const char* verdict;
  } kCases[] = {
      {"0 SFC", "2500 MSL", 3500, "SFC-2500 MSL", "3500 MSL: above the ceiling"},
      {"0 SFC", "2500 MSL", 2500, "SFC-2500 MSL", "2500 MSL: inside"},
      {"3000 MSL", "7000 MSL", 2500, "3000 MSL-7000 MSL", "2500 MSL: below the floor"},
      {"3000 MSL", "7000 MSL", 3000, "3000 MSL-7000 MSL", "3000 MSL: inside"},
      {"700 AGL", "7000 MSL", 3500, "700 AGL-7000 MSL",
       "3500 MSL: below the ceiling; the floor is above the ground, which is not known here"},
      {"700 AGL", "7000 MSL", 7500, "700 AGL-7000 MSL", "7500 MSL: above the ceiling"},
      {"11000 MSL", "0 SFC", 12000, "11000 MSL-? (no ceiling in the data)",
       "12000 MSL: not below the floor; the ceiling is not in the data"},
      // Up to, not including, the floor of the Class B above.
      {"0 SFC", "BELOW", 2000, "SFC-below the airspace above",
       "2000 MSL: not below the floor; the ceiling is the floor of the airspace above"},
      {"700 AGL", "BELOW", 2000, "700 AGL-below the airspace above",
       "2000 MSL: the floor is above the ground, which is not known here; the ceiling is the floor of the airspace above"},
  };
  for (const auto& c : kCases) {
    const Airspace area = ParseAirspace(Whole(std::string("CYCLE 2026-04-16\nAREA\tCLASS_B\tB\t") + c.floor + "\t" +
                                              c.ceiling + "\t\n0 0 1 0 1 1\n"))
                              .areas.at(0);
    EXPECT_EQ(LimitsText(area), c.limits);
    EXPECT_EQ(AltitudeText(area, c.altitude), c.verdict) << c.limits;
  }
}

std::size_t EntryAt(const LegAirspace& leg, const std::string& name) {
  const auto at = std::find_if(leg.entries.begin(), leg.entries.end(),
                               [&](const AirspaceEntry& e) { return e.name == name; });
  return static_cast<std::size_t>(at - leg.entries.begin());
}

TEST(AirspaceFile, WhatCannotBeReadIsNamedWithTheWayToNameAnother) {
  const struct {
    std::string path, problem;
  } kCases[] = {
      {testing::SourcePath("data/map/AIRSPACE.TXT.missing"), "No such file or directory"},
      {testing::SourcePath("data/map"), "a directory, not a file"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    try {
      ReadAirspace(c.path);
      ADD_FAILURE() << "read";
    } catch (const AirspaceError& e) {
      EXPECT_EQ(std::string(e.what()),
                "airspace " + c.path + ": " + c.problem + " (set QELVOR_AIRSPACE to the file)");
    }
  }
}

TEST(AirspaceList, TeterboroToAlbanyAndBackFromTheShippedFile) {
  const AirspaceData data = ReadAirspace(testing::SourcePath("data/map/AIRSPACE.TXT"));
  const AirspaceIndex index(data);
  const std::vector<RoutePoint> points = {{"TEB", {40.8501, -74.0608}}, {"ALB", {42.7483, -73.8017}}, {"TEB", {40.8501, -74.0608}}};
  // TEB's elevation 9 ft, 3500 ft at 120 kt.
  const AirspaceList list = ListAirspace(points, data, index, VerticalPath{3500, 9, 9, 120});
  EXPECT_EQ(list.header,
            "Airspace: NASR cycle 2026-04-16. Temporary flight restrictions are not included: check NOTAMs.");
  ASSERT_EQ(list.legs.size(), 2u);
  const LegAirspace& out = list.legs[0];
  const LegAirspace& back = list.legs[1];
  ASSERT_LT(EntryAt(out, "TETERBORO CLASS D"), out.entries.size());
  ASSERT_LT(EntryAt(out, "NEW YORK CLASS B"), out.entries.size());
  const AirspaceEntry& teterboro = out.entries[EntryAt(out, "TETERBORO CLASS D")];
  EXPECT_EQ(teterboro.kind, "Class D");
  EXPECT_EQ(teterboro.asks, "two-way radio contact before entering");
  ASSERT_EQ(teterboro.shelves.size(), 1u);
  EXPECT_EQ(teterboro.shelves[0].limits, "SFC-2500 MSL");
  // Above it at 3500, but the climb starts inside it.
  EXPECT_EQ(teterboro.shelves[0].altitude,
            "inside on climb-out: two-way radio contact before entering; 3500 MSL: above the ceiling");
  const AirspaceEntry& home = back.entries[EntryAt(back, "TETERBORO CLASS D")];
  EXPECT_EQ(home.shelves.at(0).altitude,
            "inside on descent: two-way radio contact before entering; 3500 MSL: above the ceiling");
  const AirspaceEntry& newYork = out.entries[EntryAt(out, "NEW YORK CLASS B")];
  EXPECT_EQ(newYork.asks, "ATC clearance required");
  // Each shelf the leg enters once, with its own limits; 3500 is inside
  // every shelf with a floor below it.
  ASSERT_GE(newYork.shelves.size(), 1u);
  for (std::size_t i = 0; i < newYork.shelves.size(); ++i) {
    const AirspaceShelf& shelf = newYork.shelves[i];
    EXPECT_TRUE(shelf.limits.ends_with("-7000 MSL")) << shelf.limits;
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(shelf.limits, newYork.shelves[j].limits);
    const int floor = shelf.limits.starts_with("SFC") ? 0 : std::stoi(shelf.limits);
    EXPECT_EQ(shelf.altitude, floor <= 3500 ? "3500 MSL: inside" : "3500 MSL: below the floor") << shelf.limits;
  }
  // In the order flown: Albany last out, first back; Teterboro the other way.
  const std::string albany = "ALBANY COUNTY AIRPORT CLASS C";
  EXPECT_EQ(EntryAt(out, albany), out.entries.size() - 1);
  EXPECT_EQ(EntryAt(back, albany), 0u);
  EXPECT_LT(EntryAt(out, "TETERBORO CLASS D"), EntryAt(out, "POUGHKEEPSIE CLASS D"));
  EXPECT_GT(EntryAt(back, "TETERBORO CLASS D"), EntryAt(back, "POUGHKEEPSIE CLASS D"));
  // Without an altitude, nothing is said about one.
  const AirspaceList withoutAltitude = ListAirspace(points, data, index, std::nullopt);
  for (const AirspaceEntry& e : withoutAltitude.legs[0].entries)
    for (const AirspaceShelf& s : e.shelves) EXPECT_EQ(s.altitude, "");
}

TEST(AirspaceList, TheClimbAndTheDescentPassThroughWhatTheCruiseIsAbove) {
  // 100 NM due north along 90 W at 120 kt, cruise 10,500 ft from and to
  // sea level: 21 minutes of climb at 500 ft/min are the first 42 NM (250
  // ft a mile), the descent the last 42. Each area a band across the route
  // between two distances from the departure (a minute of latitude a mile).
  std::string text = "CYCLE 2026-04-16\n";
  const struct {
    const char* kind;
    const char* name;
    const char* floor;
    const char* ceiling;
    double fromNm, toNm;
    const char* altitude;
  } kCases[] = {
      {"CLASS_D", "AROUND THE DEPARTURE", "0 SFC", "2500 MSL", -3, 3,
       "inside on climb-out: two-way radio contact before entering; 10500 MSL: above the ceiling"},
      // From 5 to 15 NM out the climb is at 1250 to 3750 ft.
      {"CLASS_B", "A SHELF CLIMBED UNDER", "4000 MSL", "8000 MSL", 5, 15, "10500 MSL: above the ceiling"},
      {"CLASS_C", "A SHELF CLIMBED INTO", "3000 MSL", "8000 MSL", 5, 15,
       "inside on climb-out: two-way radio contact before entering; 10500 MSL: above the ceiling"},
      {"CLASS_B", "A SHELF OF THE CRUISE", "9000 MSL", "12000 MSL", 30, 36, "10500 MSL: inside"},
      {"RESTRICTED", "UNDER THE CRUISE", "3000 MSL", "5000 MSL", 45, 54, "10500 MSL: above the ceiling"},
      // 7 to 13 NM before the destination the descent is at 1750 to 3250 ft.
      {"CLASS_D", "BEFORE THE DESTINATION", "1000 MSL", "3000 MSL", 87, 93,
       "inside on descent: two-way radio contact before entering; 10500 MSL: above the ceiling"},
  };
  for (const auto& c : kCases) {
    const double south = 30 + c.fromNm / 60, north = 30 + c.toNm / 60;
    text += std::string("AREA\t") + c.kind + "\t" + c.name + "\t" + c.floor + "\t" + c.ceiling + "\t\n" +
            "-90.2 " + std::to_string(south) + " -89.8 " + std::to_string(south) + " -89.8 " +
            std::to_string(north) + " -90.2 " + std::to_string(north) + "\n";
  }
  const AirspaceData data = ParseAirspace(Whole(text));
  const AirspaceIndex index(data);
  const std::vector<RoutePoint> points = {{"AAA", {30, -90}}, {"BBB", {30 + 100.0 / 60, -90}}};
  const AirspaceList list = ListAirspace(points, data, index, VerticalPath{10500, 0, 0, 120});
  ASSERT_EQ(list.legs.size(), 1u);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::size_t at = EntryAt(list.legs[0], c.name);
    ASSERT_LT(at, list.legs[0].entries.size());
    ASSERT_EQ(list.legs[0].entries[at].shelves.size(), 1u);
    EXPECT_EQ(list.legs[0].entries[at].shelves[0].altitude, c.altitude);
  }
}

}  // namespace
}  // namespace qelvor
