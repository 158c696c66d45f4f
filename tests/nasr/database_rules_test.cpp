// The rules of the database: chart names, magnetic variation, the record
// line, the CSV reader.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/airport_frequencies.h"
#include "data/chart_names.h"
#include "data/csv_table.h"
#include "data/magnetic_model.h"
#include "data/nasr_database.h"
#include "nasr/nasr_fixture.h"
#include "route/airport_facts.h"

namespace qelvor::data {
namespace {

TEST(ChartNames, KeepTheFaaNameOrCutItToPlaceAndKind) {
  struct Case {
    const char* faa;
    const char* city;
    const char* name;
  };
  const Case cases[] = {
      {"ORLANDO EXEC", "ORLANDO", "ORLANDO EXEC"},
      {"bob sikes, crestview", "CRESTVIEW", "BOB SIKES CRESTVIEW"},
      {"R.V. STEWART FLD", "X", "R V STEWART FLD"},
      {"JB WEST MUNICIPAL AIRPORT", "X", "JB WEST MUNICIPAL"},
      {"THE AIRPORT CLUB", "X", "THE AIRPORT CLUB"},
      {"LONG LAKE AIRPORT AND SEAPLANE BASE", "NOWHERE", "LONG LAKE AIRPORT AND SPB"},
      {"TED STEVENS ANCHORAGE INTL", "ANCHORAGE", "STEVENS ANCHORAGE INTL"},
      {"HUNTSVILLE INTL-CARL T JONES FLD", "HUNTSVILLE", "HUNTSVILLE INTL-JONES FLD"},
      {"ALBERTVILLE RGNL/THOMAS J BRUMLIK FLD", "ALBERTVILLE", "ALBERTVILLE RGNL"},
      {"MONTGOMERY RGNL (DANNELLY FLD)", "MONTGOMERY", "MONTGOMERY RGNL"},
      {"DRIFTWOOD BAY AIR FORCE STATION", "DRIFTWOOD BAY", "DRIFTWOOD BAY AFS"},
      {"SOUTH ALABAMA RGNL AT BILL BENTON FLD", "ANDALUSIA", "SOUTH ALABAMA RGNL"},
      // A cut never ends on a joining word or on AIRPORT.
      {"ROUND LAKE AIRPORT AND SEAPLANE BASE X", "NOWHERE", "ROUND LAKE ARPT AND SPB X"},
      {"SNOWSHOE LAKE AIRPORT AND SOMETHING MORE", "NOWHERE", "SNOWSHOE LAKE"},
  };
  for (const Case& c : cases) {
    const std::string name = AirportChartName(c.faa, c.city);
    EXPECT_EQ(name, c.name) << c.faa;
    EXPECT_LE(name.size(), kNameWidth) << c.faa;
  }
  EXPECT_EQ(VorChartName("ORLANDO", "VORTAC"), "ORLANDO VORTAC");
  EXPECT_EQ(VorChartName("LEVEL ISLAND", "VOR-DME"), "LEVEL ISLAND VOR-DME");
  EXPECT_EQ(VorChartName("SOMEWHERE VERY FAR AWAY TOWN", "VORTAC"), "SOMEWHERE VERY FAR VORTAC");
}

// Names longer than the field, as the FAA writes them (cycle 2026-09-03),
// with their associated city: the contractions and the states' letters
// first, then given names to initials, then initials dropped, never a word
// of the place or the kind of field; what still does not fit is not kept
// whole and is cut as before.
TEST(ChartNames, ShortenInTheRulesOrderAndKeepThePlace) {
  struct Case {
    const char* faa;
    const char* city;
    const char* name;
    bool whole;
  };
  const Case cases[] = {
      {"CINCINNATI/NORTHERN KENTUCKY INTL", "COVINGTON", "CINCINNATI/NRN KY INTL", true},
      {"NORTH CENTRAL WEST VIRGINIA", "CLARKSBURG", "NORTH CENTRAL WV", true},
      {"DEXTER B FLORENCE MEML FLD", "ARKADELPHIA", "D B FLORENCE MEML FLD", true},
      {"PETERSBURG JAMES A JOHNSON", "PETERSBURG", "PETERSBURG J A JOHNSON", true},
      {"TROY MUNI AT N KENNETH CAMPBELL FLD", "TROY", "TROY MUNI AT CAMPBELL FLD", true},
      // The city's name is a state's: kept. No initial in JIMMY STEWART:
      // the names around the place give way as before.
      {"INDIANA COUNTY/JIMMY STEWART FLD", "INDIANA", "INDIANA CO/STEWART FLD", false},
      {"WASHINGTON MANASSAS/HARRY P DAVIS FLD", "WASHINGTON", "WASHINGTON MANASSAS FLD", false},
      // Hyphened to the city, a place ending in a word of the land stays whole.
      {"ALAMOGORDO-WHITE SANDS RGNL", "ALAMOGORDO", "ALAMOGORDO-WHITE SANDS", false},
      {"GUNNISON-CRESTED BUTTE RGNL", "GUNNISON", "GUNNISON-CRESTED BUTTE", false},
      // No initial: a business or a place, not a person's given names.
      {"MCGAHAN INDUSTRIAL AIRPARK", "WASILLA", "MCGAHAN INDUSTRIAL", false},
      {"FLYING B RANCH LANDING STRIP", "FRANKLIN", "FLYING B RANCH LANDING", false},
      {"MONTGOMERY RGNL (DANNELLY FLD)", "MONTGOMERY", "MONTGOMERY RGNL", false},
  };
  for (const Case& c : cases) {
    const ChartNameResult r = AirportChartNameOf(c.faa, c.city);
    EXPECT_EQ(r.name, c.name) << c.faa;
    EXPECT_TRUE(r.shortened) << c.faa;
    EXPECT_EQ(r.keptWhole, c.whole) << c.faa;
    EXPECT_LE(r.name.size(), kNameWidth) << c.faa;
  }
}

TEST(ChartNames, ASeaplaneBaseSaysSoWhereItFits) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {"MC GRATH", "MC GRATH SPB"},          // 16Z beside the airport MCG
      {"SOUTH POND", "SOUTH POND SPB"},      // 5MA8
      {"LONG LAKE SPB", "LONG LAKE SPB"},
      {"KETCHIKAN HARBOR SEAPLANE", "KETCHIKAN HARBOR SEAPLANE"},
      {"LAKE HOOD SEAPLANES", "LAKE HOOD SEAPLANES"},
      {"WHALE PASS FLOAT HARBOR", "WHALE PASS FLOAT HARBOR"},  // no room
      {"ASPBURY", "ASPBURY SPB"},            // SPB inside a word says nothing
  };
  for (const Case& c : cases) EXPECT_EQ(SeaplaneBaseName(c.name), c.shown) << c.name;
}

// The state file of a field by the FAA's rows (cycle 2026-09-03): the
// county decides, through the Census counties of the fixture (Douglas NE,
// St. Louis MN, Hampden MA, Morgan WV, Loudoun and Prince William VA,
// Mineral WV and their neighbours across the border, made by
// tools/waypoints/boundaries.js from the pinned us-atlas).
TEST(StateRule, TheFieldsCountyDecides) {
  const auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  };
  const std::string source(QELVOR_SOURCE_DIR);
  const StateBoundaries boundaries = StateBoundaries::Parse(
      read(source + "/data/boundaries/STATES.POL") + read(source + "/tests/fixtures/nasr/COUNTIES.POL"));
  ASSERT_TRUE(boundaries.HasCounties());
  struct Case {
    const char* ident;
    const char* countyState;  // COUNTY_ASSOC_STATE: a download's, empty in the snapshot
    const char* county;
    const char* faaState;
    double lat, lon;
    const char* state;
    StateBy by;
  };
  const Case cases[] = {
      // The generalised boundary put these across the river.
      {"OMA", "", "DOUGLAS", "NE", 41.30316666, -95.89405555, "NE", StateBy::CountyName},
      {"DYT", "", "ST LOUIS", "MN", 46.7221225, -92.04438583, "MN", StateBy::CountyName},
      {"5MA8", "", "HAMPDEN", "MA", 42.00870666, -72.76259444, "MA", StateBy::CountyName},
      {"W35", "", "MORGAN", "WV", 39.69261111, -78.16608333, "WV", StateBy::CountyName},
      // The associated city's state never decides.
      {"IAD", "", "LOUDOUN", "DC", 38.94745638, -77.45992861, "VA", StateBy::CountyName},
      {"HEF", "", "PRINCE WILLIAM", "DC", 38.72102472, -77.51510472, "VA", StateBy::CountyName},
      {"CBE", "", "MINERAL", "MD", 39.61566694, -78.7622825, "WV", StateBy::CountyName},
      // A download names the county's state: that decides.
      {"IAD", "VA", "LOUDOUN", "DC", 38.94745638, -77.45992861, "VA", StateBy::CountyState},
      {"OMA", "NE", "DOUGLAS", "NE", 41.30316666, -95.89405555, "NE", StateBy::CountyState},
      // No county of the name near (the Census says Miami-Dade): the boundary.
      {"MIA", "", "DADE", "FL", 25.79536111, -80.29011583, "FL", StateBy::Boundary},
      // The name picks the neighbour: Douglas County, WI lies across the bay.
      {"DYT", "", "DOUGLAS", "MN", 46.7221225, -92.04438583, "WI", StateBy::CountyName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ident);
    const auto [state, by] =
        AirportState(c.countyState, c.county, c.faaState, c.lat, c.lon, boundaries);
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(static_cast<int>(by), static_cast<int>(c.by));
  }
  EXPECT_EQ(boundaries.CountyState("DOUGLAS", 41.30316666, -95.89405555), "NE");
  EXPECT_EQ(boundaries.CountyState("DOUGLAS", 25.79536111, -80.29011583), "");
}

// The frequency table's rows of four fields (cycle 2026-09-03) into the
// fields a pilot calls: the primary first, only what a pilot transmits on
// for the tower and the others, a broadcast on a navaid's frequency apart.
TEST(FrequencyRule, ThePrimaryFirstAndOnlyWhatAPilotCanCall) {
  struct Row {
    double mhz;
    const char* use;
    const char* sector;
  };
  struct Case {
    const char* ident;
    std::vector<Row> rows;
    const char* tower;
    const char* ground;
    const char* atis;
    const char* atisNav;
    const char* clearance;
    const char* approach;
    const char* approachSector;
    const char* departure;
  };
  const Case cases[] = {
      {"DAL",
       {{118.7, "LCL/S", ""}, {120.15, "D-ATIS", ""}, {121.75, "GND/P", ""}, {123.7, "LCL/P", ""},
        {127.9, "CD/P", ""}, {239.3, "LCL/P", ""}, {348.6, "GND/P", ""}, {124.3, "APCH/P", "NORTH"},
        {125.2, "APCH/P", "SOUTH"}, {282.275, "APCH/P", "NORTH"}, {113.3, "DAL VOT", ""}},
       "123.7 118.7", "121.75", "120.15", "", "127.9", "124.3 125.2", "NORTH", ""},
      {"IDA",
       {{109.0, "LCL/S", ""}, {118.5, "CTAF", ""}, {118.5, "LCL/P", ""}, {121.7, "CD/P", ""},
        {121.7, "GND/P", ""}, {135.325, "ATIS", ""}, {257.8, "LCL/P", ""}},
       "118.5", "121.7", "135.325", "", "121.7", "", "", ""},
      {"FFO",
       {{118.85, "APCH/P DEP/P", ""}, {269.275, "APCH/P DEP/P IC", ""}, {115.2, "LCL/S", ""},
        {121.8, "GND/P", ""}, {124.475, "ATIS", ""}, {127.8, "LCL/P", ""}, {269.9, "ATIS", ""}},
       "127.8", "121.8", "124.475", "", "", "118.85", "", "118.85"},
      {"TEB",
       {{119.2, "DEP/P", ""}, {126.7, "DEP/P", ""}, {127.6, "APCH/P", ""},
        {379.9, "APCH/P DEP/P", ""}, {114.2, "D-ATIS", ""}, {119.5, "LCL/P", ""},
        {121.9, "GND/P", ""}, {125.1, "LCL/S", ""}, {128.05, "CD/P", ""}, {132.85, "D-ATIS", ""},
        {108.4, "TEB VOR/DME", ""}},
       "119.5 125.1", "121.9", "132.85", "114.2", "128.05", "127.6", "", "119.2 126.7"},
      {"CVG",
       {{118.3, "LCL/P", "RWY 09/27, 18C/36C"}, {119.7, "APCH/P", "090-269"},
        {123.875, "APCH/P", "270-089"}, {363.15, "APCH/P", ""}, {134.375, "D-ATIS", "ARR"},
        {135.3, "D-ATIS", "DEP"}, {134.375, "CVG ASOS", ""}},
       "118.3", "", "134.375 135.3", "", "", "119.7 123.875", "090-269", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ident);
    AirportFrequencies heard;
    for (const Row& r : c.rows) heard.Add(r.mhz, r.use, r.sector);
    AirportFacts f;
    heard.FillFacts(f);
    EXPECT_EQ(f.tower, c.tower);
    EXPECT_EQ(f.ground, c.ground);
    EXPECT_EQ(f.atis, c.atis);
    EXPECT_EQ(f.atisNav, c.atisNav);
    EXPECT_EQ(f.clearance, c.clearance);
    EXPECT_EQ(f.approach, c.approach);
    EXPECT_EQ(f.approachSector, c.approachSector);
    EXPECT_EQ(f.departure, c.departure);
  }
}

TEST(MagneticModel, SaysWhenItIsUsedPastItsValidity) {
  struct Case {
    int year, month, day;
    bool warned;
  };
  for (const Case& c : {Case{2026, 9, 3, false}, Case{2025, 1, 1, false}, Case{2029, 12, 31, false},
                        Case{2030, 1, 1, true}, Case{2031, 3, 20, true}, Case{2024, 12, 31, true}}) {
    const std::string warning = ModelValidityWarning(DecimalYear(c.year, c.month, c.day));
    EXPECT_EQ(!warning.empty(), c.warned) << c.year << "-" << c.month << "-" << c.day;
    if (c.warned) {
      EXPECT_NE(warning.find("extrapolated"), std::string::npos);
    }
  }
}

TEST(MagneticModel, AgreesWithThePublishedModelAtTheCycleDate) {
  // The declinations the reference implementation gives at 2026-09-03.
  struct Case {
    const char* where;
    double lat, lon, feet, east;
  };
  const Case cases[] = {
      {"Orlando", 28.5454625, -81.33293055, 112.8, -7.00},
      {"Anchorage", 61.1743, -149.9982, 151, 13.98},
      {"Honolulu", 21.3187, -157.9225, 13, 9.27},
      {"Crestview", 30.7788, -86.5221, 213, -3.95},
  };
  const double year = DecimalYear(2026, 9, 3);
  EXPECT_NEAR(year, 2026.6712328767, 1e-9);
  for (const Case& c : cases) {
    EXPECT_NEAR(Declination(c.lat, c.lon, c.feet * 0.0003048, year), c.east, 0.005) << c.where;
  }
  EXPECT_EQ(VariationText(-7.0), "7");
  EXPECT_EQ(VariationText(-3.95), "4");
  EXPECT_EQ(VariationText(13.98), "-14");
  EXPECT_EQ(VariationText(0.49), "0");
  EXPECT_EQ(VariationText(-0.5), "1");
}

TEST(DatabaseRecords, WriteDegreesMinutesAndFrequencies) {
  DatabaseRecord r;
  r.ident = "VTUT";
  r.name = "PAGO PAGO VORTAC";
  r.latitude = -14.331;
  r.longitude = -170.7083;
  r.variation = "-12";
  r.frequency = FrequencyText(112.5);
  EXPECT_EQ(RecordLine(r), "VTUT,PAGO PAGO VORTAC,-14,-19.86,170,42.50,-12,112.5\r\n");
  r.longitude = 174.0621;  // east of Greenwich: negative west
  EXPECT_EQ(DegreesMinutes(-r.longitude), (std::pair<std::string, std::string>{"-174", "-3.73"}));
  EXPECT_EQ(DegreesMinutes(-0.00001), (std::pair<std::string, std::string>{"0", "0.00"}));
  EXPECT_EQ(FrequencyText(116.0), "116.0");
  EXPECT_EQ(FrequencyText(114.15), "114.15");
  EXPECT_EQ(FrequencyText(118.025), "118.025");
}

TEST(CsvTable, ReadsQuotedFieldsAndFindsColumnsByName) {
  const CsvTable t("APT_BASE.csv",
                   "\xEF\xBB\xBF\"ARPT_ID\",\"ARPT_NAME\",ELEV\r\n"
                   "\"CEW\",\"BOB SIKES, CRESTVIEW\",213\r\n"
                   "\"PAQ\",\"WARREN \"\"BUD\"\" WOODS\",242\n"
                   "\"X\",\"TWO\r\nLINES\"\r\n");
  ASSERT_EQ(t.Rows(), 3u);
  EXPECT_EQ(t.Field(0, t.Column("ARPT_NAME")), "BOB SIKES, CRESTVIEW");
  EXPECT_EQ(t.Field(1, t.Column("ARPT_NAME")), "WARREN \"BUD\" WOODS");
  EXPECT_EQ(t.Field(1, t.Column("ELEV")), "242");
  EXPECT_EQ(t.Field(2, t.Column("ARPT_NAME")), "TWO\r\nLINES");
  EXPECT_EQ(t.Field(2, t.Column("ELEV")), "");  // a short row
  try {
    (void)t.Column("FREQ");
    ADD_FAILURE() << "a missing column was found";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "APT_BASE.csv has no column FREQ");
  }
  EXPECT_THROW(CsvTable("FRQ.csv", "A,B\r\n\"open,1\r\n"), std::runtime_error);
}

}  // namespace
}  // namespace qelvor::data

namespace qelvor::data {
namespace {

// The shipped facts name the cycles and carry the ICAO identifiers the
// look-ups and the ICAO message need.
TEST(ShippedFacts, NameTheCyclesAndTheIcaoIdentifiers) {
  std::ifstream in(std::string(QELVOR_SOURCE_DIR) + "/data/waypoints/FACTS.TXT", std::ios::binary);
  ASSERT_TRUE(in);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const AirportFactsTable facts = ParseAirportFacts(bytes.str());
  EXPECT_EQ(facts.cycle, "2026-09-03");
  EXPECT_EQ(facts.navaidCycle, "2026-04-16");
  struct Case {
    const char* icao;
    const char* state;
    const char* faa;
  };
  for (const Case& c : {Case{"PAFA", "AK", "FAI"}, Case{"PANC", "AK", "ANC"},
                        Case{"PHOG", "HI", "OGG"}, Case{"KTEB", "NJ", "TEB"},
                        Case{"KIAD", "VA", "IAD"}}) {
    const AirportFacts* found = FindByIcaoId(facts, c.icao, c.state);
    ASSERT_NE(found, nullptr) << c.icao;
    EXPECT_EQ(found->faaId, c.faa);
  }
  const AirportFacts* orlando = FindByFaaId(facts, "ORL", "FL");
  ASSERT_NE(orlando, nullptr);
  EXPECT_EQ(orlando->tower, "118.7");
  EXPECT_EQ(orlando->atis, "127.25");
  EXPECT_EQ(orlando->elevationFt, 113);
  // What a pilot calls, by the FAA's frequency rows; pattern altitudes as
  // the FAA gives them above the field, NC14's 4,200 ft among the odd ones.
  struct Frequencies {
    const char* faa;
    const char* state;
    const char* tower;
    const char* atis;
    const char* atisNav;
    std::optional<int> tpa;
  };
  for (const Frequencies& c : {Frequencies{"DAL", "TX", "123.7 118.7", "120.15", "", std::nullopt},
                               Frequencies{"IDA", "ID", "118.5", "135.325", "", std::nullopt},
                               Frequencies{"FFO", "OH", "127.8", "124.475", "", std::nullopt},
                               Frequencies{"TEB", "NJ", "119.5 125.1", "132.85", "114.2", std::nullopt},
                               Frequencies{"CBE", "WV", "", "128.625", "", 758 + 1024},
                               Frequencies{"NC14", "NC", "", "", "", 3120 + 4200}}) {
    const AirportFacts* a = FindByFaaId(facts, c.faa, c.state);
    ASSERT_NE(a, nullptr) << c.faa;
    EXPECT_EQ(a->tower, c.tower) << c.faa;
    EXPECT_EQ(a->atis, c.atis) << c.faa;
    EXPECT_EQ(a->atisNav, c.atisNav) << c.faa;
    EXPECT_EQ(a->patternAltitudeFt, c.tpa) << c.faa;
  }
  // Every runway, looked up one airport at a time: Teterboro's two, with
  // their ends as the FAA gives them.
  const std::vector<Runway> teb = RunwaysOf(facts, "TEB", "NJ");
  ASSERT_EQ(teb.size(), 2u);
  EXPECT_EQ(teb[0].id, "01/19");
  ASSERT_EQ(teb[0].ends.size(), 2u);
  EXPECT_EQ(teb[0].ends[0].trueHeadingDeg, 3.0);
  EXPECT_EQ(teb[0].ends[0].displacedThresholdFt, 770);
  EXPECT_EQ(teb[0].ends[0].ldaFt, 6159);
  EXPECT_EQ(teb[1].ends[1].id, "24");
  EXPECT_EQ(teb[1].ends[1].trueHeadingDeg, 228.0);
  EXPECT_EQ(RunwaysOf(facts, "ORL", "FL").at(0).ends.at(1).rightTraffic, true);
}

// The runways of the FAA's tables: 26A's ends have no true alignment, so
// the heading is the course from one threshold to the other.
TEST(RunwayRule, HeadingsFromTheEndsWhereTheFaaGivesNone) {
  testing::Tables t = testing::FixtureTables();
  const std::string d = "\"2026/09/03\"";
  t["APT_BASE.csv"] += d + ",\"A\",\"AL\",\"26A\",\"ASHLAND/LINEVILLE\",\"US\",\"ASHLAND/LINEVILLE\",\"O\","
                            "33.28419722,-85.80896527,1065,,,,\"PU\",\"NON-ATCT\",\"CLAY\",\"AL\",\r\n";
  t["APT_RWY.csv"] += d + ",\"26A\",\"09/27\",4023,80,\"ASPH\"\r\n";
  t["APT_RWY_END.csv"] +=
      d + ",\"26A\",\"09/27\",\"09\",,,33.28419722,-85.81554722,1065.9,200,4023,\r\n" +
      d + ",\"26A\",\"09/27\",\"27\",,,33.28419722,-85.80238333,1057.3,,3823,\r\n";
  NasrTables tables;
  tables.airports.emplace("APT_BASE.csv", t["APT_BASE.csv"]);
  tables.navaids.emplace("NAV_BASE.csv", t["NAV_BASE.csv"]);
  tables.frequencies.emplace("FRQ.csv", t["FRQ.csv"]);
  tables.runways.emplace("APT_RWY.csv", t["APT_RWY.csv"]);
  tables.runwayEnds.emplace("APT_RWY_END.csv", t["APT_RWY_END.csv"]);
  const BuiltDatabase db = BuildDatabase(tables, StateBoundaries{});
  const AirportFacts* ashland = FindByFaaId(db.facts, "26A", "AL");
  ASSERT_NE(ashland, nullptr);
  ASSERT_EQ(ashland->runways.size(), 1u);
  const Runway& r = ashland->runways[0];
  ASSERT_EQ(r.ends.size(), 2u);
  struct Case {
    std::size_t end;
    const char* id;
    double heading;
    std::optional<int> displaced, tora;
    int elevation;
  };
  for (const Case& c : {Case{0, "09", 90, 200, 4023, 1066}, Case{1, "27", 270, std::nullopt, 3823, 1057}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(r.ends[c.end].id, c.id);
    EXPECT_EQ(r.ends[c.end].trueHeadingDeg, c.heading);
    EXPECT_EQ(r.ends[c.end].displacedThresholdFt, c.displaced);
    EXPECT_EQ(r.ends[c.end].toraFt, c.tora);
    EXPECT_EQ(r.ends[c.end].ldaFt, std::nullopt);
    EXPECT_EQ(r.ends[c.end].thresholdElevationFt, c.elevation);
  }
  // Orlando's reciprocal end came first in the table; the base end leads.
  const AirportFacts* orlando = FindByFaaId(db.facts, "ORL", "FL");
  ASSERT_NE(orlando, nullptr);
  EXPECT_EQ(orlando->runways.at(0).ends.at(0).id, "07");
  EXPECT_EQ(orlando->runways.at(0).ends.at(0).ldaFt, 5604);
}

}  // namespace
}  // namespace qelvor::data
