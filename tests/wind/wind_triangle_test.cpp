// The wind triangle, single precision step by step: the worked figures of
// the table, the legs and bands without a solution, the failures, and the
// table against an independent double-precision solution over a grid.

#include "wind/wind_triangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/failure.h"
#include "platform/scratch_dir.h"
#include "wind/wind_tables.h"

namespace qelvor {
namespace {

using platform_testing::FailureNumber;

struct WorkedCase {
  const char* name;
  WindProblem problem;
  float trueHeading, magHeading, groundSpeed, time;
};

TEST(WindTriangle, WorkedFigures) {
  // {tc, nm, var from, var to, TAS, wind from, wind kt}
  const WorkedCase cases[] = {
      // The table's worked examples: 72 nm at 242, TAS 120, variation 3.
      {"270 at 20", {242, 72, 3, 3, 120, 270, 20}, 246, 249, 102, 42},
      {"calm", {242, 72, 3, 3, 120, 0, 0}, 242, 245, 120, 36},
      {"head wind 242 at 20", {242, 72, 3, 3, 120, 242, 20}, 242, 245, 100, 43},
      // Wraps: TH 372 -> 12, MH 375 -> 15 (times by hand: 72 / 117 x 60
      // = 36.9; 72 / 89 x 60 = 48.5).
      {"358 with 090 at 30", {358, 72, 3, 3, 120, 90, 30}, 12, 15, 117, 37},
      {"10 with 300 at 25", {10, 72, -4, -6, 100, 300, 25}, 356, 351, 89, 49},
      // The heading path: no distance, so no time.
      {"heading without distance", {90, 0, 0, 0, 120, 0, 0}, 90, 90, 120, 0},
      // Pure tail wind: TAS + wind.
      {"tail wind", {90, 60, 0, 0, 100, 270, 20}, 90, 90, 120, 30},
      // Exactly 360 and 0 stay as they are.
      {"north stays 360", {360, 60, 0, 0, 120, 360, 0}, 360, 360, 120, 30},
      {"magnetic 0 stays", {5, 60, -5, -5, 120, 0, 0}, 5, 0, 120, 30},
  };
  for (const WorkedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const WindSolution s = SolveWindTriangle(c.problem);
    EXPECT_TRUE(s.possible);
    EXPECT_EQ(s.trueHeading, c.trueHeading);
    EXPECT_EQ(s.magHeading, c.magHeading);
    EXPECT_EQ(s.groundSpeed, c.groundSpeed);
    EXPECT_EQ(s.time, c.time);
  }
}

TEST(WindTriangle, NoSolutionIsImpossibleNotAFailure) {
  const struct {
    const char* name;
    WindProblem problem;
  } cases[] = {
      // A crosswind as strong as the airspeed, or stronger, is a leg that
      // cannot be flown, not a division by zero or the square root of a
      // negative number for the whole table.
      {"crosswind equal to TAS", {360, 60, 0, 0, 120, 90, 120}},
      {"crosswind stronger than TAS", {360, 60, 0, 0, 120, 270, 150}},
      // A head wind equal to the airspeed, or stronger, never divides by
      // zero nor gives a negative ground speed or time.
      {"head wind equal to TAS", {242, 72, 3, 3, 120, 242, 120}},
      {"head wind stronger than TAS", {242, 72, 3, 3, 120, 242, 150}},
      {"ground speed rounding to 0", {90, 72, 0, 0, 120, 90, 119.6f}},
      {"negative TAS", {90, 72, 0, 0, -120, 0, 0}},
      // A wind typed enormous is simply stronger than any airspeed.
      {"enormous wind", {90, 72, 0, 0, 120, 45, 1e30f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WindSolution s = SolveWindTriangle(c.problem);
    EXPECT_FALSE(s.possible);
    EXPECT_EQ(s.groundSpeed, 0);
    EXPECT_EQ(s.time, 0);
  }
  // Just inside: a head wind one knot weaker than the airspeed.
  const WindSolution slow = SolveWindTriangle({90, 72, 0, 0, 120, 90, 119});
  EXPECT_TRUE(slow.possible);
  EXPECT_EQ(slow.groundSpeed, 1);
  EXPECT_EQ(slow.time, 4320);
}

TEST(WindTriangle, FailuresGoToTheErrorHandler) {
  // "You must supply data for calculations", calm or not.
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({242, 72, 3, 3, 0, 0, 0}); }), err::kDivisionByZero);
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({242, 72, 3, 3, 0, 270, 20}); }),
            err::kDivisionByZero);
  // Figures past the float range are an overflow, never inf or NaN.
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({90, 72, 0, 0, 3e38f, 270, 3e38f}); }),
            err::kOverflow);
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({-3e38f, 72, 0, 0, 120, 90, 20}); }),
            err::kOverflow);
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({90, 72, 3e38f, 3e38f, 120, 0, 0}); }),
            err::kOverflow);
  // Beyond the whole-number range of the table's figures: an airspeed of
  // 1E30 typed in digits, a heading of 1E38, a time of 600 hours.
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({90, 72, 0, 0, 1e30f, 270, 20}); }),
            err::kOverflow);
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({90, 72, 0, 0, 32768, 0, 0}); }), err::kOverflow);
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({1e38f, 72, 0, 0, 120, 0, 0}); }), err::kOverflow);
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({90, 3600, 0, 0, 6, 0, 0}); }), err::kOverflow);
  // A head wind of 1E30 straight down the course: no sine to make it
  // impossible, the ground speed itself is out of range.
  EXPECT_EQ(FailureNumber([] { SolveWindTriangle({360, 72, 0, 0, 120, 0, 1e30f}); }),
            err::kOverflow);
  // The largest whole figures themselves are fine.
  const WindSolution fast = SolveWindTriangle({90, 72, 0, 0, 32767, 0, 0});
  EXPECT_EQ(fast.groundSpeed, 32767);
  EXPECT_EQ(fast.time, 0);
  EXPECT_EQ(SolveWindTriangle({90, 3600, 0, 0, 7, 0, 0}).time, 30857);
}

// The wind triangle solved independently, in double precision: the heading
// from the crosswind component, the ground speed as the length of the sum
// of the air and wind vectors.
struct Reference {
  double sine;         // of the wind-correction angle
  double trueHeading;  // degrees
  double groundSpeed;  // kt, negative when the wind blows the aircraft back
};

Reference Solve(double tc, double tas, double windFrom, double windSpeed) {
  constexpr double rad = std::numbers::pi / 180.0;
  const double sine = windSpeed * std::sin((windFrom - tc) * rad) / tas;
  if (std::fabs(sine) > 1.0) return {sine, 0, 0};
  const double heading = tc + std::asin(sine) / rad;
  // East and north components; the wind blows towards windFrom + 180.
  const double east = tas * std::sin(heading * rad) - windSpeed * std::sin(windFrom * rad);
  const double north = tas * std::cos(heading * rad) - windSpeed * std::cos(windFrom * rad);
  // The sum lies along the course: its component along it is the speed.
  return {sine, heading, east * std::sin(tc * rad) + north * std::cos(tc * rad)};
}

double AngleBetween(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

TEST(WindTriangle, AgreesWithADoublePrecisionSolutionOverAGrid) {
  int compared = 0, impossible = 0;
  for (int tc = 1; tc <= 360; tc += 7) {
    for (int windFrom = 0; windFrom <= 360; windFrom += 15) {
      for (float windSpeed : {0.0f, 5.0f, 20.0f, 45.0f, 80.0f, 130.0f}) {
        for (float tas : {60.0f, 100.0f, 150.0f, 250.0f}) {
          for (float var : {-12.0f, 7.0f}) {
            const Reference ref = Solve(tc, tas, windFrom, windSpeed);
            const WindSolution s = SolveWindTriangle({static_cast<float>(tc), 100, var, var, tas,
                                                      static_cast<float>(windFrom), windSpeed});
            const auto where = [&] {
              return testing::Message() << "tc " << tc << " wind " << windFrom << "/"
                                        << windSpeed << " tas " << tas << " var " << var;
            };
            // Within rounding of the limits either answer is right.
            if (std::fabs(std::fabs(ref.sine) - 1.0) < 1e-4 || std::fabs(ref.groundSpeed) < 0.5)
              continue;
            if (std::fabs(ref.sine) > 1.0 || ref.groundSpeed < 0.0) {
              EXPECT_FALSE(s.possible) << where();
              ++impossible;
              continue;
            }
            ASSERT_TRUE(s.possible) << where();
            EXPECT_LE(AngleBetween(s.trueHeading, ref.trueHeading), 1.0) << where();
            EXPECT_LE(AngleBetween(s.magHeading, ref.trueHeading + var), 1.0) << where();
            EXPECT_LE(std::fabs(s.groundSpeed - ref.groundSpeed), 1.0) << where();
            EXPECT_TRUE(s.trueHeading >= 0 && s.trueHeading <= 360) << where();
            EXPECT_TRUE(s.magHeading >= 0 && s.magHeading <= 360) << where();
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 10000);
  EXPECT_GT(impossible, 500);
}

TEST(HeadingWithVariation, WrapsOnce) {
  const struct {
    float heading, variation, course;
  } cases[] = {
      {355, 10, 5},   {5, -10, 355}, {350, 10, 360}, {10, -10, 0},
      {242, 3, 245},  {0, 0, 0},     {360, 0, 360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heading << " + " << c.variation);
    EXPECT_EQ(HeadingWithVariation(c.heading, c.variation), c.course);
  }
  EXPECT_EQ(FailureNumber([] { HeadingWithVariation(3e38f, 3e38f); }), err::kOverflow);
}

TEST(UseHeadingsAsCourses, ClearsTheLogUpToTheStop) {
  RouteTables route;
  for (int i = 1; i <= 10; ++i) {
    route.waypointIdent[i] = "W" + std::to_string(i);
    route.waypointVar[i] = 3;
    route.legDistance[i] = 50;
    route.legTrueCourse[i] = 100;
  }
  route.waypointCount = 10;
  WindTables wind;
  wind.headingCourse[1] = 5;
  wind.headingCourse[2] = 355;
  UseHeadingsAsCourses(wind, 3, route);
  EXPECT_EQ(route.waypointCount, 3);
  EXPECT_EQ(route.legTrueCourse[1], 5);
  EXPECT_EQ(route.legTrueCourse[2], 355);
  for (int l = 1; l <= 3; ++l) {
    EXPECT_EQ(route.waypointIdent[l], "");
    EXPECT_EQ(route.waypointVar[l], 0);
    EXPECT_EQ(route.legDistance[l], 0);
  }
  // Past the stop the log is as it was.
  EXPECT_EQ(route.waypointIdent[4], "W4");
  EXPECT_EQ(route.legDistance[4], 50);
}

RouteTables TwoLegs() {
  RouteTables route;
  route.waypointCount = 3;
  route.legTrueCourse[1] = 242;
  route.legDistance[1] = 72;
  route.legTrueCourse[2] = 90;
  route.legDistance[2] = 60;
  route.waypointVar[1] = route.waypointVar[2] = route.waypointVar[3] = 3;
  route.logTrueAirspeed = 120;
  return route;
}

TEST(WindTable, EveryLegAndBandImpossibleCellsApart) {
  RouteTables route = TwoLegs();
  WindTables wind;
  const float directions[] = {0, 270, 0, 242, 180};
  const float speeds[] = {0, 20, 0, 20, 150};
  for (int a = 1; a <= kWindBands; ++a) {
    wind.windDirection[a] = directions[a - 1];
    wind.windSpeed[a] = speeds[a - 1];
  }
  ComputeWindTable(route, wind);
  // Leg 1 is the worked example in bands 1 to 3.
  EXPECT_EQ(wind.windTrueHeading[1][1], 242);
  EXPECT_EQ(wind.windTime[1][1], 36);
  EXPECT_EQ(wind.windMagHeading[1][2], 249);
  EXPECT_EQ(wind.windGroundSpeed[1][2], 102);
  EXPECT_EQ(wind.windTime[1][4], 43);
  // 150 kt from 180 across the 090 course of leg 2: no solution there, the
  // other bands are computed all the same.
  EXPECT_FALSE(wind.windImpossible[2][4]);
  EXPECT_TRUE(wind.windImpossible[2][5]);
  EXPECT_EQ(wind.windGroundSpeed[2][1], 120);
  EXPECT_EQ(wind.windTime[2][1], 30);
  // Leg 1 at 150 kt from 180: 62 degrees off the course, s = 1.10.
  EXPECT_TRUE(wind.windImpossible[1][5]);
}

TEST(WindTable, AFailureKeepsTheLastTable) {
  RouteTables route = TwoLegs();
  WindTables wind;
  ComputeWindTable(route, wind);
  ASSERT_EQ(wind.windGroundSpeed[2][3], 120);
  route.logTrueAirspeed = 0;
  EXPECT_EQ(FailureNumber([&] { ComputeWindTable(route, wind); }), err::kDivisionByZero);
  EXPECT_EQ(wind.windGroundSpeed[1][1], 120);
  EXPECT_EQ(wind.windGroundSpeed[2][3], 120);
  // With no legs nothing divides: a table of no legs.
  route.waypointCount = 1;
  EXPECT_EQ(FailureNumber([&] { ComputeWindTable(route, wind); }), 0);
}

}  // namespace
}  // namespace qelvor
