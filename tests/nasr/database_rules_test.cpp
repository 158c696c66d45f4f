// The rules of the database: chart names, magnetic variation, the record
// line, the CSV reader.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/chart_names.h"
#include "data/csv_table.h"
#include "data/magnetic_model.h"
#include "data/nasr_database.h"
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
      {"HUNTSVILLE INTL-CARL T JONES FLD", "HUNTSVILLE", "HUNTSVILLE INTL"},
      {"ALBERTVILLE RGNL/THOMAS J BRUMLIK FLD", "ALBERTVILLE", "ALBERTVILLE RGNL"},
      {"MONTGOMERY RGNL (DANNELLY FLD)", "MONTGOMERY", "MONTGOMERY RGNL"},
      {"DRIFTWOOD BAY AIR FORCE STATION", "DRIFTWOOD BAY", "DRIFTWOOD BAY AFS"},
      {"SOUTH ALABAMA RGNL AT BILL BENTON FLD", "ANDALUSIA", "SOUTH ALABAMA RGNL"},
      // A cut never ends on a joining word or on AIRPORT.
      {"ROUND LAKE AIRPORT AND SEAPLANE BASE X", "NOWHERE", "ROUND LAKE"},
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
}

}  // namespace
}  // namespace qelvor::data
