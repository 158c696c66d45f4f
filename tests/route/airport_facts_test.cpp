// The airport facts file: its layout read back and its refusals.

#include "route/airport_facts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qelvor::testing {
namespace {

AirportFactsTable Sample() {
  AirportFactsTable table;
  table.cycle = "2026-09-03";
  table.navaidCycle = "2026-04-16";
  AirportFacts fai;
  fai.faaId = "FAI";
  fai.icaoId = "PAFA";
  fai.state = "AK";
  fai.elevationFt = 439;
  fai.patternAltitudeFt = 1439;
  fai.towered = true;
  fai.runwayLengthFt = 11800;
  fai.runwayWidthFt = 150;
  fai.runwaySurface = "ASPH";
  fai.tower = "118.3";
  fai.ground = "121.9";
  fai.atis = "124.4";
  AirportFacts strip;
  strip.faaId = "2NJ5";
  strip.state = "NJ";
  strip.publicUse = false;
  strip.ctaf = "122.9";
  table.airports = {fai, strip};
  return table;
}

TEST(AirportFacts, BytesReadBackAsTheTable) {
  const std::string bytes = AirportFactsBytes(Sample());
  EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1), "CYCLE\t2026-09-03\t2026-04-16\r\n");
  EXPECT_NE(bytes.find("2NJ5\t\tNJ\t\t\tPR\tN\t\t\t\t122.9\t\t\t\t\r\n"), std::string::npos);
  const AirportFactsTable back = ParseAirportFacts(bytes);
  EXPECT_EQ(back.cycle, "2026-09-03");
  EXPECT_EQ(back.navaidCycle, "2026-04-16");
  EXPECT_EQ(ParseAirportFacts("CYCLE\t2026-09-03\r\n" + bytes.substr(bytes.find('\n') + 1))
                .navaidCycle,
            "2026-09-03");
  ASSERT_EQ(back.airports.size(), 2u);
  EXPECT_EQ(AirportFactsBytes(back), bytes);
  const AirportFacts* fai = FindByIcaoId(back, "PAFA", "ak");
  ASSERT_NE(fai, nullptr);
  EXPECT_EQ(fai->faaId, "FAI");
  EXPECT_EQ(fai->elevationFt, 439);
  EXPECT_EQ(FindByIcaoId(back, "PAFA", "HI"), nullptr);
  EXPECT_EQ(FindByIcaoId(back, "", "NJ"), nullptr);  // no ICAO id is no match
  EXPECT_FALSE(FindByFaaId(back, "2NJ5", "NJ")->publicUse);
}

TEST(AirportFacts, DamagedFilesAreRefusedByLine) {
  const std::string good = AirportFactsBytes(Sample());
  const std::string header = good.substr(0, good.find("FAI\t"));
  for (const std::string& bytes : {std::string("FAI\tPAFA\r\n"), header + "FAI\tPAFA\tAK\r\n",
                                   header + "FAI\tPAFA\tAK\t4x9\t\tPU\tY\t\t\t\t\t\t\t\t\r\n",
                                   std::string("CYCLE\t2026-09-03\r\n")}) {
    EXPECT_THROW(ParseAirportFacts(bytes), std::runtime_error) << bytes;
  }
}

TEST(AirportFacts, TheCyclesSayWhenTheyAreNoLongerInForce) {
  // 2026-09-03 is in force for 28 days: 2026-09-30 is its last day.
  const std::string named =
      "Waypoint database: airports of the 2026-09-03 NASR cycle, VORs of the 2026-04-16 cycle";
  const std::string renew = ": qelvor-data --nasr renews it from the FAA's current 28 Day NASR Subscription";
  struct Case {
    CalendarDate today;
    std::string sentence;
    std::string notice;
  };
  const Case cases[] = {
      {{2026, 9, 3}, named + ".", ""},
      {{2026, 9, 30}, named + ".", ""},
      {{2026, 10, 1}, named + "; expired on 2026-10-01.",
       "the waypoint database's NASR cycle 2026-09-03 expired on 2026-10-01 (1 cycle behind)" + renew},
      {{2027, 1, 5}, named + "; expired on 2026-10-01.",
       "the waypoint database's NASR cycle 2026-09-03 expired on 2026-10-01 (4 cycles behind)" + renew},
      {{2026, 9, 2}, named + "; not in force until 2026-09-03.",
       "the waypoint database's NASR cycle 2026-09-03 is not in force until 2026-09-03"},
  };
  const AirportFactsTable table = Sample();
  for (const Case& c : cases) {
    SCOPED_TRACE(IsoDate(c.today));
    EXPECT_EQ(CyclesSentence(table, c.today), c.sentence);
    EXPECT_EQ(CycleNotice(table, c.today), c.notice);
  }
  AirportFactsTable undated = table;
  undated.cycle = "unknown";
  EXPECT_EQ(CycleNotice(undated, {2027, 1, 5}), "");
}

}  // namespace
}  // namespace qelvor::testing
