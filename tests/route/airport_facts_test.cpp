// The airport facts file: its layout read back, the runways looked up one
// airport at a time, the earlier layout, and its refusals.

#include "route/airport_facts.h"

#include <gtest/gtest.h>

#include "support/program_run.h"

#include <stdexcept>

namespace qelvor::testing {
namespace {

// Teterboro's runways as the FAA's runway and runway end tables give them
// (cycle 2026-09-03).
std::vector<Runway> Teterboro() {
  Runway r0119{"01/19", 6997, 150, "ASPH",
               {RunwayEnd{"01", 3.0, 770, 6997, 6159, false, 8},
                RunwayEnd{"19", 183.0, 767, 6997, 6230, false, 6}}};
  Runway r0624{"06/24", 6014, 150, "ASPH",
               {RunwayEnd{"06", 48.0, std::nullopt, 6014, 6014, false, 5},
                RunwayEnd{"24", 228.0, std::nullopt, 6014, 6014, false, 7}}};
  return {r0119, r0624};
}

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
  fai.runways = {Runway{"02L/20R", 11800, 150, "ASPH", {RunwayEnd{"02L", 14.0, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}}}};
  AirportFacts strip;
  strip.faaId = "2NJ5";
  strip.state = "NJ";
  strip.publicUse = false;
  strip.ctaf = "122.9";
  AirportFacts teb;
  teb.faaId = "TEB";
  teb.icaoId = "KTEB";
  teb.state = "NJ";
  teb.towered = true;
  teb.tower = "119.5 125.1";
  teb.atis = "132.85";
  teb.atisNav = "114.2";
  teb.clearance = "128.05";
  teb.approach = "127.6";
  teb.departure = "119.2 126.7";
  teb.runways = Teterboro();
  table.airports = {fai, strip, teb};
  return table;
}

void ExpectSameRunways(const std::vector<Runway>& got, const std::vector<Runway>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(want[i].id);
    EXPECT_EQ(got[i].id, want[i].id);
    EXPECT_EQ(got[i].lengthFt, want[i].lengthFt);
    EXPECT_EQ(got[i].widthFt, want[i].widthFt);
    EXPECT_EQ(got[i].surface, want[i].surface);
    ASSERT_EQ(got[i].ends.size(), want[i].ends.size());
    for (std::size_t e = 0; e < got[i].ends.size(); ++e) {
      const RunwayEnd &g = got[i].ends[e], &w = want[i].ends[e];
      EXPECT_EQ(g.id, w.id);
      EXPECT_EQ(g.trueHeadingDeg, w.trueHeadingDeg);
      EXPECT_EQ(g.displacedThresholdFt, w.displacedThresholdFt);
      EXPECT_EQ(g.toraFt, w.toraFt);
      EXPECT_EQ(g.ldaFt, w.ldaFt);
      EXPECT_EQ(g.rightTraffic, w.rightTraffic);
      EXPECT_EQ(g.thresholdElevationFt, w.thresholdElevationFt);
    }
  }
}

TEST(AirportFacts, BytesReadBackAsTheTable) {
  const std::string bytes = AirportFactsBytes(Sample());
  EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1), "CYCLE\t2026-09-03\t2026-04-16\r\n");
  EXPECT_NE(bytes.find("2NJ5\t\tNJ\t\t\tPR\tN\t\t\t\t122.9\t\t\t\t\t\t\t\t\t\t\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("NJ\tTEB\t01/19\t6997\t150\tASPH\t01\t3\t770\t6997\t6159\tN\t8\t19\t183\t767"
                       "\t6997\t6230\tN\t6\r\n"),
            std::string::npos);
  const AirportFactsTable back = ParseAirportFacts(bytes);
  EXPECT_EQ(back.cycle, "2026-09-03");
  EXPECT_EQ(back.navaidCycle, "2026-04-16");
  EXPECT_EQ(ParseAirportFacts("CYCLE\t2026-09-03\r\n" + bytes.substr(bytes.find('\n') + 1))
                .navaidCycle,
            "2026-09-03");
  ASSERT_EQ(back.airports.size(), 3u);
  EXPECT_EQ(AirportFactsBytes(back), bytes);
  const AirportFacts* fai = FindByIcaoId(back, "PAFA", "ak");
  ASSERT_NE(fai, nullptr);
  EXPECT_EQ(fai->faaId, "FAI");
  EXPECT_EQ(fai->elevationFt, 439);
  EXPECT_EQ(FindByIcaoId(back, "PAFA", "HI"), nullptr);
  EXPECT_EQ(FindByIcaoId(back, "", "NJ"), nullptr);  // no ICAO id is no match
  EXPECT_FALSE(FindByFaaId(back, "2NJ5", "NJ")->publicUse);
  const AirportFacts* teb = FindByFaaId(back, "TEB", "NJ");
  ASSERT_NE(teb, nullptr);
  EXPECT_EQ(teb->atis, "132.85");
  EXPECT_EQ(teb->atisNav, "114.2");
  EXPECT_EQ(teb->clearance, "128.05");
  EXPECT_EQ(teb->departure, "119.2 126.7");
  // The runways come from the file's lines, one airport at a time.
  EXPECT_TRUE(teb->runways.empty());
  ExpectSameRunways(RunwaysOf(back, "TEB", "nj"), Teterboro());
  struct Case {
    const char* faa;
    const char* state;
    std::size_t runways;
  };
  for (const Case& c : {Case{"FAI", "AK", 1}, Case{"2NJ5", "NJ", 0}, Case{"TEB", "NY", 0},
                        Case{"TE", "NJ", 0}, Case{"TEBB", "NJ", 0}, Case{"ZZZZ", "WY", 0}}) {
    EXPECT_EQ(RunwaysOf(back, c.faa, c.state).size(), c.runways) << c.faa << " " << c.state;
  }
}

// A pilot's folder made by an earlier version holds the facts without the
// frequencies added since and without runways: it reads, those empty.
TEST(AirportFacts, TheEarlierLayoutStillReads) {
  const std::string earlier =
      "CYCLE\t2026-09-03\t2026-04-16\r\n"
      "FAA\tICAO\tSTATE\tELEV\tTPA\tUSE\tTOWER\tRWYLEN\tRWYWID\tRWYSURF\tCTAF\tUNICOM\tTWR\tGND\tATIS\r\n"
      "TEB\tKTEB\tNJ\t8\t\tPU\tY\t6997\t150\tASPH\t\t\t119.5 125.1\t121.9\t114.2 132.85\r\n";
  const AirportFactsTable table = ParseAirportFacts(earlier);
  ASSERT_EQ(table.airports.size(), 1u);
  EXPECT_EQ(table.airports[0].atis, "114.2 132.85");
  EXPECT_EQ(table.airports[0].atisNav, "");
  EXPECT_EQ(table.airports[0].clearance, "");
  EXPECT_TRUE(RunwaysOf(table, "TEB", "NJ").empty());
}

TEST(AirportFacts, DamagedFilesAreRefusedByLine) {
  const std::string good = AirportFactsBytes(Sample());
  const std::string header = good.substr(0, good.find("FAI\t"));
  for (const std::string& bytes : {std::string("FAI\tPAFA\r\n"), header + "FAI\tPAFA\tAK\r\n",
                                   header + "FAI\tPAFA\tAK\t4x9\t\tPU\tY\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n",
                                   // the earlier layout's line under the new header
                                   header + "FAI\tPAFA\tAK\t439\t\tPU\tY\t\t\t\t\t\t\t\t\r\n",
                                   std::string("CYCLE\t2026-09-03\r\n")}) {
    EXPECT_THROW(ParseAirportFacts(bytes), std::runtime_error) << bytes;
  }
  // A damaged runway line is refused when its airport's runways are asked for.
  std::string spoiled = good;
  spoiled.replace(spoiled.find("\t6997\t150\tASPH\t01"), 5, "\t69x7");
  const AirportFactsTable table = ParseAirportFacts(spoiled);
  EXPECT_THROW(RunwaysOf(table, "TEB", "NJ"), std::runtime_error);
  EXPECT_EQ(RunwaysOf(table, "FAI", "AK").size(), 1u);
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
  // The VORs of this table are of a cycle of their own, expired on
  // 2026-05-14: every page says so, and standard error while the airports'
  // cycle is in force.
  const std::string vors = "; the VORs' cycle expired on 2026-05-14";
  const std::string vorNotice =
      "the waypoint database's VORs are of NASR cycle 2026-04-16, expired on 2026-05-14: qelvor-data "
      "--nasr renews them from the FAA's current 28 Day NASR Subscription";
  const Case cases[] = {
      {{2026, 9, 3}, named + vors + ".", vorNotice},
      {{2026, 9, 30}, named + vors + ".", vorNotice},
      {{2026, 10, 1}, named + "; expired on 2026-10-01" + vors + ".",
       "the waypoint database's NASR cycle 2026-09-03 expired on 2026-10-01 (1 cycle behind)" + renew},
      {{2027, 1, 5}, named + "; expired on 2026-10-01" + vors + ".",
       "the waypoint database's NASR cycle 2026-09-03 expired on 2026-10-01 (4 cycles behind)" + renew},
      {{2026, 9, 2}, named + "; not in force until 2026-09-03" + vors + ".",
       "the waypoint database's NASR cycle 2026-09-03 is not in force until 2026-09-03"},
  };
  const AirportFactsTable table = Sample();
  for (const Case& c : cases) {
    SCOPED_TRACE(IsoDate(c.today));
    EXPECT_EQ(CyclesSentence(table, c.today), c.sentence);
    EXPECT_EQ(CycleNotice(table, c.today), c.notice);
  }
  // VORs of the airports' own cycle, or of one still in force, say nothing of their own.
  AirportFactsTable one = table;
  one.navaidCycle = one.cycle;
  EXPECT_EQ(CyclesSentence(one, {2026, 9, 30}),
            "Waypoint database: airports of the 2026-09-03 NASR cycle, VORs of the 2026-09-03 cycle.");
  EXPECT_EQ(CycleNotice(one, {2026, 9, 30}), "");
  one.navaidCycle = "2026-08-06";
  EXPECT_EQ(CycleNotice(one, {2026, 9, 2}),
            "the waypoint database's NASR cycle 2026-09-03 is not in force until 2026-09-03");
  AirportFactsTable undated = table;
  undated.cycle = "unknown";
  undated.navaidCycle = "unknown";
  EXPECT_EQ(CycleNotice(undated, {2027, 1, 5}), "");
}

}  // namespace
}  // namespace qelvor::testing

namespace qelvor {
namespace {

// The look-up of a few airports reads what the whole parse reads of them,
// on the shipped file, whose runways are many lines after their airports.
TEST(AirportFacts, AFewAirportsReadAsTheWholeFileHasThem) {
  const std::string bytes = testing::ReadHostFile(testing::SourcePath("data/waypoints/FACTS.TXT"));
  const AirportFactsTable whole = ParseAirportFacts(bytes);
  struct Case { const char* faa; const char* state; };
  const Case cases[] = {{"ORL", "FL"}, {"TEB", "nj"}, {"OMA", "NE"}, {"00AK", "AK"}, {"ZZZZ", "FL"},
                        {"ORL", "GA"}};
  AirportsOfStates wanted;
  for (const Case& c : cases) wanted.emplace_back(c.faa, c.state);
  const AirportFactsTable few = ParseAirportFacts(bytes, wanted);
  EXPECT_EQ(few.cycle, whole.cycle);
  EXPECT_EQ(few.navaidCycle, whole.navaidCycle);
  EXPECT_EQ(few.airports.size(), 4u);
  for (const Case& c : cases) {
    const AirportFacts* a = FindByFaaId(whole, c.faa, c.state);
    const AirportFacts* b = FindByFaaId(few, c.faa, c.state);
    ASSERT_EQ(a == nullptr, b == nullptr) << c.faa;
    if (!a) continue;
    EXPECT_EQ(AirportFactsBytes({whole.cycle, whole.navaidCycle, {*a}, ""}),
              AirportFactsBytes({few.cycle, few.navaidCycle, {*b}, ""}))
        << c.faa;
    const std::vector<Runway> runways = RunwaysOf(few, c.faa, c.state);
    EXPECT_EQ(runways.size(), RunwaysOf(whole, c.faa, c.state).size()) << c.faa;
    if (std::string(c.faa) == "TEB") {
      EXPECT_EQ(runways.size(), 2u);
    }
  }
}

}  // namespace
}  // namespace qelvor
