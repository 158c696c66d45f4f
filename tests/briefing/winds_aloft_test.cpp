#include "briefing/winds_aloft.h"

#include <gtest/gtest.h>

#include <string>

#include "briefing/briefing_error.h"

namespace qelvor::briefing {
namespace {

// As the briefing gives it; ORL's and ABI's lines as published, the others
// made for the cases a decoder trips on.
constexpr const char* kForecast =
    "FBUS31 KWNO 021359\r\n"
    "DATA BASED ON 021200Z\r\n"
    "VALID 021800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\r\n"
    "\r\n"
    "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\r\n"
    "ABI      2517+05 2420+02 2424-03 2431-17 2543-29 265543 266052 266958\r\n"
    "ORL 0711 0809+14 9900+09 2405+04 2614-09 2625-20 264336 254945 255154\r\n"
    "JFK 3520 0120+10 7799-02 2405+04 2614-09 2625-20 731960\r\n"
    "DEN                      2431-17 2543-29\r\n";

TEST(WindsAloft, GroupsAreFoundByTheColumnsOfTheLevels) {
  const WindsAloft f = ParseWindsAloft(kForecast);
  EXPECT_EQ(f.basedOn, "021200Z");
  EXPECT_EQ(f.valid, "021800Z");
  EXPECT_EQ(f.forUse, "1400-2100Z");
  ASSERT_EQ(f.levelsFt, (std::vector<int>{3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000}));
  ASSERT_EQ(f.stations.size(), 4u);
  struct Case {
    std::size_t station, level;
    bool wind;
    double direction, speed;
    std::optional<int> temperature;
  };
  const Case kCases[] = {
      {0, 0, false, 0, 0, std::nullopt},  // ABI: 3000 blank (the field's elevation)
      {0, 1, true, 250, 17, 5},           // ordinary, positive
      {0, 3, true, 240, 24, -3},          // negative
      {0, 6, true, 260, 55, -43},         // above 24000: unsigned is negative
      {1, 0, true, 70, 11, std::nullopt}, // 3000: never a temperature
      {1, 2, true, 0, 0, 9},              // 9900: light and variable
      {2, 2, true, 270, 199, -2},         // 7799: 270 at 199 or more
      {2, 6, true, 230, 119, -60},        // 731960
      {2, 7, false, 0, 0, std::nullopt},  // a line shorter than the FT line
      {2, 8, false, 0, 0, std::nullopt},
      {3, 1, false, 0, 0, std::nullopt},  // DEN: nothing below 12000
      {3, 3, true, 240, 31, -17},
  };
  for (const Case& c : kCases) {
    const LevelForecast& l = f.stations[c.station].levels[c.level];
    SCOPED_TRACE(f.stations[c.station].id + " at " + std::to_string(f.levelsFt[c.level]));
    EXPECT_EQ(l.hasWind, c.wind);
    EXPECT_EQ(l.direction, c.direction);
    EXPECT_EQ(l.speed, c.speed);
    EXPECT_EQ(l.temperature, c.temperature);
  }
}

TEST(WindsAloft, TextsThatAreNoForecastAreRefusedByLine) {
  const struct {
    const char* text;
    const char* message;
  } kCases[] = {
      {"ORL 0711 0809+14\r\n", "no FT line"},
      {"FT  3000    6000\r\n", "names no station"},
      {"FT  3000    6000\r\nORL 0711 08X9+14\r\n", "winds line 2, ORL at 6000 FT: \"08X9+14\" is no wind group"},
      {"FT  3000    6000\r\nORL 0711 080914\r\n", "\"080914\" is no wind group"},  // unsigned low down
      {"FT  3000    6000\r\nORL 0711 4009+14\r\n", "\"4009+14\" is no wind group"},
      {"FT  3000    6000\r\nORL 0711 0809+14 2222\r\n", "beyond the last level"},
  };
  for (const auto& c : kCases) {
    try {
      ParseWindsAloft(c.text);
      ADD_FAILURE() << c.text;
    } catch (const BriefingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(WindsAloft, TheWindAtAnAltitudeIsAVectorBetweenTheLevels) {
  const WindsAloft f = ParseWindsAloft(
      "FT  3000    6000    9000   12000\n"
      "AAA 3520 0120+10 0140+04 2710-02\n"
      "BBB      2717+05\n"
      "CCC 9900 0920+10\n"
      "DDD 3520         0140+04\n");
  // Below 6000 no level gives a temperature: 6000's difference from the
  // standard atmosphere (15 - 1.98 x 6 = 3.12 C) carried down. AAA's +10 is
  // ISA +6.88: at 4500 ft 6.09 + 6.88 = 12.97 C, at 1000 ft 13.02 + 6.88.
  const struct {
    std::size_t station;
    double feet;
    int direction, speed;
    std::optional<double> temperature;
    std::optional<int> carriedFrom;
  } kCases[] = {
      {0, 6000, 10, 20, 10, std::nullopt},   // on a level
      {0, 7500, 10, 30, 7, std::nullopt},    // half-way: the speed between, the temperature between
      {0, 4500, 360, 20, 12.97, 6000},       // 350/20 and 010/20 meet at 360, not 180
      {0, 1000, 350, 20, 19.90, 6000},       // below the lowest: the lowest's wind
      {1, 6000, 270, 17, 5, std::nullopt},   // BBB forecasts 6000 alone
      {2, 4500, 90, 10, 12.97, 6000},        // half-way from calm
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(f.stations[c.station].id + " at " + std::to_string(c.feet));
    const std::optional<AltitudeWind> w = WindAt(f, f.stations[c.station], c.feet);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->direction, c.direction);
    EXPECT_EQ(w->speed, c.speed);
    ASSERT_TRUE(w->temperature);
    EXPECT_NEAR(*w->temperature, *c.temperature, 0.005);
    EXPECT_EQ(w->temperatureCarriedFromFt, c.carriedFrom);
  }
  // A blank group at a level around the altitude: the station does not
  // forecast it, and gives way to another.
  const struct {
    std::size_t station;
    double feet;
  } kNone[] = {
      {1, 3000},   // BBB's 3000 is blank (the field's elevation)
      {1, 4500},   // between a blank 3000 and 6000
      {1, 6500},   // between 6000 and a blank 9000
      {3, 7500},   // DDD: 6000 blank between two that are not
      {0, 12001},  // above the forecast's top level
  };
  for (const auto& c : kNone)
    EXPECT_FALSE(WindAt(f, f.stations[c.station], c.feet)) << f.stations[c.station].id << " at " << c.feet;
  const std::optional<AltitudeWind> calm = WindAt(f, f.stations[2], 3000);
  ASSERT_TRUE(calm);
  EXPECT_EQ(calm->speed, 0);
}

TEST(WindsAloft, TheTemperatureAt2500FeetIsTheForecastsDifferenceFromTheStandard) {
  // +3 C at 6000 is ISA -0.12; at 2500 ft the standard is 10.05 C: 9.93 C,
  // ISA 0, not the 6000-ft +3 C set against the 2500-ft standard.
  const WindsAloft f = ParseWindsAloft("FT  3000    6000\nSEA 1510 1620+03\n");
  const std::optional<AltitudeWind> w = WindAt(f, f.stations[0], 2500);
  ASSERT_TRUE(w && w->temperature);
  EXPECT_NEAR(*w->temperature, 9.93, 0.005);
  EXPECT_NEAR(*w->temperature - IsaTemperatureC(2500), -0.12, 0.005);
  EXPECT_NEAR(w->exactSpeed, 10.0, 1e-9);  // 2500 is below 3000: 3000's wind as given
  EXPECT_NEAR(w->exactDirection, 150.0, 1e-9);
}

}  // namespace
}  // namespace qelvor::briefing

namespace qelvor::briefing {
namespace {

// The group's edges, each of which a decoder can get wrong by one.
TEST(WindsAloft, GroupsAtTheEdgesOfTheirCodes) {
  struct Case {
    const char* group;
    int levelFt;
    std::optional<int> direction, speed, temperature;  // direction nullopt: refused
  };
  const Case kCases[] = {
      {"5100", 30000, 10, 100, std::nullopt},  // code 51: 010 at 100 kt, the first of the fast codes
      {"5101-30", 30000, 10, 101, -30},
      {"8699", 30000, 360, 199, std::nullopt},  // the last fast code at its greatest speed
      {"3699", 30000, 360, 99, std::nullopt},   // the last slow code
      {"0100", 30000, 10, 0, std::nullopt},
      {"5000", 30000, std::nullopt, 0, std::nullopt},  // between the slow and the fast codes
      {"8700", 30000, std::nullopt, 0, std::nullopt},
      {"0005", 30000, std::nullopt, 0, std::nullopt},
      {"9900", 30000, 0, 0, std::nullopt},
      // An unsigned temperature is negative only above the TEMPS NEG ABV level:
      // at the level itself it must carry its sign.
      {"271215", 24000, std::nullopt, 0, std::nullopt},
      {"2712-15", 24000, 270, 12, -15},
      {"271215", 24001, 270, 12, -15},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.group) + " at " + std::to_string(c.levelFt));
    if (!c.direction) {
      EXPECT_THROW(DecodeWindGroup(c.group, c.levelFt, 24000), BriefingError);
      continue;
    }
    const std::optional<LevelForecast> l = DecodeWindGroup(c.group, c.levelFt, 24000);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->direction, *c.direction);
    EXPECT_EQ(l->speed, *c.speed);
    EXPECT_EQ(l->temperature, c.temperature);
  }
}

// The forecast's top level is a level of it; a foot above is not.
TEST(WindsAloft, TheTopLevelIsForecastAndNothingAboveIt) {
  const WindsAloft f = ParseWindsAloft(kForecast);
  const WindsAloftStation& orl = f.stations[1];
  const std::optional<AltitudeWind> top = WindAt(f, orl, 39000);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->direction, 250);
  EXPECT_EQ(top->speed, 51);
  EXPECT_EQ(top->temperature, -54);
  EXPECT_FALSE(WindAt(f, orl, 39001));
}

}  // namespace
}  // namespace qelvor::briefing

namespace qelvor::briefing {
namespace {

// Figures longer than any level of feet are no levels, never a number that
// overflows.
TEST(WindsAloft, LongFiguresAreNoLevels) {
  const std::string head = "VALID 021800Z   FOR USE 1400-2100Z. TEMPS NEG ABV ";
  EXPECT_THROW(ParseWindsAloft("FT 3000 99999999999999\r\nORL 0711 0809\r\n"), BriefingError);
  // Levels that do not rise would put a wind between two of one height.
  EXPECT_THROW(ParseWindsAloft("FT 3000 6000 6000\r\nORL 0711 0809 0809\r\n"), BriefingError);
  // A second line of levels under stations of the first.
  EXPECT_NO_THROW(ParseWindsAloft("FT  3000 6000\r\nORL 0711 0809\r\n"));
  try {
    ParseWindsAloft("FT  3000 6000\r\nORL 0711 0809\r\nFT  3000\r\n");
    ADD_FAILURE() << "two FT lines were read as one forecast";
  } catch (const BriefingError& e) {
    EXPECT_NE(std::string(e.what()).find("a second FT line"), std::string::npos) << e.what();
  }
  // An unreadable TEMPS NEG ABV level leaves the standard one, 24000.
  const WindsAloft f =
      ParseWindsAloft(head + std::string(40, '9') + "\r\nFT   30000\r\nORL 265543\r\n");
  ASSERT_EQ(f.stations.size(), 1u);
  EXPECT_EQ(f.stations[0].levels[0].temperature, -43);
}

}  // namespace
}  // namespace qelvor::briefing
