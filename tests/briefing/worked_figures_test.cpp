// What is worked from a report: the runway's wind components, the density
// altitude, the flight category's limits, the sun's times and the night.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "briefing/density_altitude.h"
#include "briefing/flight_category.h"
#include "briefing/solar.h"
#include "briefing/wind_components.h"

namespace qelvor::briefing {
namespace {

TEST(WindComponents, AgainstHandComputation) {
  // 15 kt from 40 degrees off the runway: 15 cos 40 = 11.49, 15 sin 40 = 9.64.
  const struct {
    double from, speed, runway, head, cross;
  } kCases[] = {
      {270, 15, 230, 11.49, 9.64},    // from the right
      {190, 15, 230, 11.49, -9.64},   // from the left
      {10, 20, 350, 18.79, 6.84},     // across north
      {90, 12, 270, -12, 0},          // a tailwind straight on
      {360, 10, 90, 0, -10},          // straight across
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.from) + " on " + std::to_string(c.runway));
    const Components k = ComponentsOf(c.from, c.speed, c.runway);
    EXPECT_NEAR(k.headwindKt, c.head, 0.005);
    EXPECT_NEAR(k.crosswindKt, c.cross, 0.005);
  }
  SurfaceWind gusty{270, 15, 25, std::nullopt, std::nullopt};
  const auto w = RunwayWindOf(gusty, 230);
  ASSERT_TRUE(w && w->gust);
  EXPECT_NEAR(w->gust->crosswindKt, 25 * std::sin(40 * 3.14159265358979 / 180), 1e-9);
  EXPECT_FALSE(RunwayWindOf(SurfaceWind{std::nullopt, 4, std::nullopt, std::nullopt, std::nullopt}, 230));
  const auto calm = RunwayWindOf(SurfaceWind{0, 0, std::nullopt, std::nullopt, std::nullopt}, 230);
  ASSERT_TRUE(calm);
  EXPECT_EQ(calm->steady.crosswindKt, 0);
}

TEST(DensityAltitude, AgainstHandComputation) {
  // Worked by hand with the formulas of the header (station pressure, then
  // density altitude); the 120 ft per degree rule lands within 300 ft.
  const struct {
    double elevation, altimeter, temperature;
    double station, pressureAltitude, density;
  } kCases[] = {
      {0, 29.92, 15, 29.9200, 0.9, 18.2},          // the standard day, to a few feet
      {113, 30.01, 31, 29.8876, 30.9, 1889.9},     // Orlando in summer
      {5000, 30.00, 30, 24.9588, 4930.3, 7736.0},
      {5434, 29.80, 35, 24.3922, 5542.7, 9002.7},  // high and hot
      {1000, 29.92, -20, 28.8539, 1001.1, -3202.6},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.elevation) + " ft, " + std::to_string(c.temperature) + " C");
    EXPECT_NEAR(StationPressureInHg(c.elevation, c.altimeter), c.station, 0.0001);
    EXPECT_NEAR(PressureAltitudeFt(c.elevation, c.altimeter), c.pressureAltitude, 0.1);
    EXPECT_NEAR(DensityAltitudeFt(c.elevation, c.altimeter, c.temperature), c.density, 0.1);
  }
}

TEST(FlightCategory, TheLimitsFallWhereTheDefinitionsPutThem) {
  const auto miles = [](double sm, bool less = false, bool more = false) {
    return std::optional<Visibility>(Visibility{sm, less, more, ""});
  };
  const struct {
    std::optional<int> ceiling;
    std::optional<Visibility> visibility;
    FlightCategory category;
  } kCases[] = {
      {std::nullopt, miles(6, false, true), FlightCategory::Vfr},
      {3100, miles(5.5), FlightCategory::Vfr},
      {3000, miles(10), FlightCategory::Mvfr},    // 3,000 ft is MVFR
      {std::nullopt, miles(5), FlightCategory::Mvfr},
      {std::nullopt, miles(3), FlightCategory::Mvfr},
      {1000, miles(10), FlightCategory::Mvfr},
      {999, miles(10), FlightCategory::Ifr},
      {std::nullopt, miles(2.75), FlightCategory::Ifr},
      {std::nullopt, miles(1), FlightCategory::Ifr},
      {500, miles(10), FlightCategory::Ifr},
      {499, miles(10), FlightCategory::Lifr},
      {std::nullopt, miles(0.75), FlightCategory::Lifr},
      {std::nullopt, miles(1, true), FlightCategory::Lifr},  // M1SM
      {2000, miles(0.5), FlightCategory::Lifr},             // the worse decides
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.ceiling.value_or(-1)) + " ft, " + std::to_string(c.visibility->statuteMiles));
    EXPECT_EQ(CategoryOf(c.ceiling, c.visibility), c.category);
  }
  EXPECT_FALSE(CategoryOf(800, std::nullopt));
}

std::string Clock(Minutes m) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>((m % 1440) / 60), static_cast<int>(m % 60));
  return text;
}

TEST(Solar, SunriseSunsetAndTwilightAsTheAlmanacGivesThem) {
  // The almanac's local times turned into UTC, to the minute; the
  // equations are good to about a minute here.
  const struct {
    const char* place;
    CivilDate date;
    double lat, lon;
    const char *rise, *set, *twilightEnd;
  } kCases[] = {
      {"Boulder", {2010, 6, 21}, 40.0, -105.0, "11:32", "02:32", "03:05"},
      {"Seattle", {2026, 6, 21}, 47.45, -122.31, "12:11", "04:11", "04:50"},
      {"Orlando", {2027, 1, 5}, 28.545, -81.333, "12:18", "22:42", "23:08"},
      {"Equator", {2026, 3, 20}, 0, 0, "06:05", "18:11", "18:32"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.place);
    const SunEvents sun = SunAt(c.date, c.lat, c.lon, kSunriseZenithDeg);
    const SunEvents twilight = SunAt(c.date, c.lat, c.lon, kCivilTwilightZenithDeg);
    ASSERT_TRUE(sun.morning && sun.evening && twilight.evening);
    const auto near = [](Minutes got, const char* want) {
      const int wanted = std::atoi(want) * 60 + std::atoi(want + 3);
      int diff = static_cast<int>(got % 1440) - wanted;
      diff = (diff + 720 + 1440) % 1440 - 720;
      EXPECT_LE(std::abs(diff), 1) << Clock(got) << " for " << want;
    };
    near(*sun.morning, c.rise);
    near(*sun.evening, c.set);
    near(*twilight.evening, c.twilightEnd);
    EXPECT_LT(*twilight.morning, *sun.morning);
  }
  // Fairbanks at midsummer: civil twilight never ends.
  const SunEvents white = SunAt({2026, 6, 21}, 64.815, -147.856, kCivilTwilightZenithDeg);
  EXPECT_FALSE(white.morning || white.evening);
  EXPECT_TRUE(white.alwaysAbove);
}

TEST(Solar, TheNightRunsFromTheEndOfEveningTwilightToMorningTwilight) {
  // Orlando, 5 January 2027: evening twilight ends 23:08Z, morning
  // twilight of the 6th begins about 11:53Z.
  const struct {
    CivilDate date;
    int hour, minute;
    bool night;
  } kCases[] = {
      {{2027, 1, 5}, 22, 42, false},  // sunset: still day by the rule
      {{2027, 1, 5}, 23, 7, false},
      {{2027, 1, 5}, 23, 9, true},
      {{2027, 1, 6}, 3, 0, true},     // after UTC midnight, the same night
      {{2027, 1, 6}, 11, 52, true},
      {{2027, 1, 6}, 11, 55, false},
      {{2027, 1, 6}, 17, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.date.day) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
    EXPECT_EQ(IsNight(At(c.date, c.hour, c.minute), 28.545, -81.333), c.night);
  }
  EXPECT_FALSE(IsNight(At({2026, 6, 21}, 10, 0), 64.815, -147.856));  // the white night
  EXPECT_TRUE(IsNight(At({2026, 12, 21}, 11, 0), 78.25, 15.47));  // polar night at noon
}

TEST(UtcTime, ADayOfTheMonthLandsInTheMonthNearest) {
  const Minutes jan1 = At({2027, 1, 1}, 3, 0);
  EXPECT_EQ(DayTimeBefore(31, 23, 53, jan1), At({2026, 12, 31}, 23, 53));
  EXPECT_EQ(DayTimeBefore(1, 2, 53, jan1), At({2027, 1, 1}, 2, 53));
  // No 30 February: the last 30th before, never one to come.
  EXPECT_EQ(DayTimeBefore(30, 12, 0, At({2027, 3, 1}, 0, 0)), At({2027, 1, 30}, 12, 0));
  // A day's grace for a report a little after the time it is read for.
  EXPECT_EQ(DayTimeBefore(1, 3, 30, jan1), At({2027, 1, 1}, 3, 30));
  // --time without --date: the next time the clock shows it.
  EXPECT_EQ(NextClockTime(21, 50, At({2027, 1, 5}, 21, 50)), At({2027, 1, 5}, 21, 50));
  EXPECT_EQ(NextClockTime(21, 50, At({2027, 1, 5}, 21, 51)), At({2027, 1, 6}, 21, 50));
  EXPECT_EQ(NextClockTime(0, 10, At({2026, 12, 31}, 23, 0)), At({2027, 1, 1}, 0, 10));
  EXPECT_EQ(NextDayTime(5, 24, 0, At({2027, 1, 5}, 12, 0)), At({2027, 1, 6}, 0, 0));
  EXPECT_EQ(DayClockText(At({2027, 1, 5}, 5, 3)), "5 JAN 0503Z");
  EXPECT_EQ(DateOf(At({2024, 2, 29}, 23, 59)).day, 29);
}

}  // namespace
}  // namespace qelvor::briefing
