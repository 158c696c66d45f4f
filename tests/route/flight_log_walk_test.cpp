// The whole typical request run through the main program: menu, entry,
// airspeed, report, return trip and paper, with the fixture database.

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace qelvor::testing {
namespace {

std::string FixtureFile(const std::string& name) {
  return ReadHostFile(SourcePath("tests/fixtures/waypoints/" + name));
}

class FlightLogWalk : public ::testing::Test {
 protected:
  FlightLogWalk() {
    run.WriteConfiguration();
    run.Write("FL.FIL", FixtureFile("FL.FIL"));
    run.console.Key(" ").Key("1");
  }
  void Airspeed(const char* tas = "120", const char* fuel = "8.5", const char* climb = "5") {
    run.console.Line(tas).Line(fuel).Line(climb);
  }
  // Report row of leg `leg`'s first line (the body starts on row 8).
  std::string LegRow(int leg) { return run.Row(8 + 5 * (leg - 1)); }
  ProgramRun run;
};

TEST_F(FlightLogWalk, TwoWaypointsFromTheDatabaseToTheReport) {
  run.console.Line("orl").Line("fl").Line("TPA").Line("").Line("D");
  Airspeed();
  EXPECT_FALSE(run.RunMain());
  // The worked example: 72 NM, 242 degrees, 41 minutes with 5 of climb,
  // 5.1 gallons; variations of 3 at both ends give 245 magnetic.
  EXPECT_EQ(run.Row(8).substr(0, 74),
            "          ORL   TO  TPA        242 TC     72 NM       41 MIN      5.1 GALS");
  EXPECT_EQ(run.Row(9).substr(0, 74),
            "                               245 MC     72 TM     0.41 T/TM   5.1 T/GALS");
  EXPECT_EQ(run.Row(13).substr(0, 37), "     TAS - 120  GS - ?         Totals");
  EXPECT_EQ(run.Text(17, 1, 69),
            "   Press <ENTER> for MAIN MENU or <P> HARDCOPY or <R> for Return Trip");
}

TEST_F(FlightLogWalk, ReturnTripLooksEveryWaypointUpAgainAndReverses) {
  run.console.Line("ORL").Line("FL").Line("LAL").Line("").Line("TPA").Line("").Line("");
  Airspeed();
  run.console.Key("R");
  Airspeed("100", "10", "0");
  EXPECT_FALSE(run.RunMain());
  EXPECT_EQ(run.Text(8, 11, 14), "TPA   TO  LAL ");
  EXPECT_EQ(run.Text(13, 11, 14), "LAL   TO  ORL ");
  // Found tones twice per waypoint: three waypoints out, three back.
  int found = 0;
  for (const std::string& s : run.console.sounds) found += s == "tone 2000 3";
  EXPECT_EQ(found, 6);
}

TEST_F(FlightLogWalk, ThreeWaypointTotalsAddUp) {
  run.console.Line("ORL").Line("FL").Line("LAL").Line("").Line("TPA").Line("").Line("");
  Airspeed("110", "9", "0");
  EXPECT_FALSE(run.RunMain());
  const auto field = [&](int row, int column, int length) {
    return std::stof(run.Text(row, column, length));
  };
  const float d1 = field(8, 42, 4), d2 = field(13, 42, 4);
  EXPECT_EQ(field(14, 42, 4), d1 + d2);  // total distance of leg 2
  const float f1 = field(8, 65, 5), f2 = field(13, 65, 5);
  EXPECT_NEAR(field(14, 63, 5), f1 + f2, 0.05f);
}

TEST_F(FlightLogWalk, ManualWaypointSavedThenFoundInTheNextFlightLog) {
  run.console.Line("X04").Line("FL");
  // NOT IN DATABASE: name, position, variation, frequency; confirm; save.
  run.console.Line("Apopka").Line("28").Line("42.4").Line("81").Line("34.9").Line("-3").Line("");
  run.console.Key("Y").Key("Y");
  run.console.Line("ORL").Line("").Line("");
  Airspeed();
  run.console.Key("\r").Key("1");  // main menu, then a new flight log
  run.console.Line("X04").Line("FL");
  EXPECT_FALSE(run.RunMain());
  EXPECT_NE(run.Read("FL.FIL").find("X04,Apopka,28,42.4,81,34.9,-3,\r\n"), std::string::npos);
  EXPECT_NE(run.screen().ToString().find("[  Apopka  ]"), std::string::npos) << run.Dump();
}

TEST_F(FlightLogWalk, PrintMenuFlightLogBeforeAnyRouteShowsNoLegs) {
  ProgramRun fresh;
  fresh.WriteConfiguration();
  fresh.console.Key(" ").Key("8").Key("1");
  EXPECT_FALSE(fresh.RunMain());
  // No computation yet: no ground-speed text either, so four blanks.
  EXPECT_EQ(fresh.Text(8, 6, 32), "TAS - 0  GS -     " + std::string(8, ' ') + "Totals");
  EXPECT_EQ(fresh.Text(10, 1, 40), "   WARNING - Verify all data and courses");
}

}  // namespace
}  // namespace qelvor::testing
