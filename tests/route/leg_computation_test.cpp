#include "route/leg_computation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/scratch_dir.h"
#include "route/great_circle.h"
#include "route/route_tables.h"

namespace qelvor {
namespace {

using platform_testing::FailureNumber;

struct Position {
  float lat;  // north positive
  float lon;  // west positive
};

// Degrees and minutes as the waypoint entry forms them, in single precision.
float Dm(float degrees, float minutes) { return degrees + minutes / 60.0f; }

const Position kOrlando{Dm(28, 32.7f), Dm(81, 19.9f)};
const Position kTampa{Dm(27, 58.5f), Dm(82, 32.0f)};

// Tables of a completed route: waypointCount is the number of waypoints.
RouteTables RouteOf(std::initializer_list<Position> waypoints) {
  RouteTables t;
  int i = 0;
  for (const Position& p : waypoints) {
    ++i;
    t.waypointLat[i] = p.lat;
    t.waypointLon[i] = p.lon;
  }
  t.waypointCount = static_cast<float>(i);
  return t;
}

void SetAircraft(RouteTables& t, float tas, float fuelPerHour, float climb) {
  t.logTrueAirspeed = tas;
  t.enteredTrueAirspeed = tas;
  t.logFuelPerHour = fuelPerHour;
  t.logClimbMinutes = climb;
}

struct LegCase {
  const char* name;
  Position from, to;
  float distance, course;
};

TEST(CoursesAndDistances, ReferenceLegs) {
  const LegCase cases[] = {
      // Worked example of the log: D 72.13, T 241.98.
      {"worked example", kOrlando, kTampa, 72, 242},
      // The same leg flown the other way: T 61.41.
      {"worked example reversed", kTampa, kOrlando, 72, 61},
      // One degree of latitude is 60.00 nm; meridian legs are exactly north
      // (360, never 0) and south.
      {"60 nm due north", {30, 82}, {31, 82}, 60, 360},
      {"60 nm due south", {31, 82}, {30, 82}, 60, 180},
      // A short leg due south keeps its course of 180 (an arcsine form of
      // the course puts it at 182).
      {"15 nm due south", {Dm(30, 15), 82}, {30, 82}, 15, 180},
      // An airport and the VOR on its field, 0.21 nm apart (hand calculation
      // on the plane: 0.12' north, 0.2' x cos 28.5 east, 0.21 nm at 55.67
      // deg), is a leg and not a division by zero.
      {"0.21 nm leg", kOrlando, {Dm(28, 32.82f), Dm(81, 19.70f)}, 0, 56},
      // A leg of about a mile keeps its distance (an arcsine form of the
      // distance makes it 1.2 nm).
      {"1.05 nm leg", {28.5f, 81}, {28.5f + 1.05f / 60.0f, 81}, 1, 360},
      // Across the date line, 60 nm along the equator: from 179.5 W to
      // 179.5 E is westwards, the short way.
      {"west across 180", {0, 179.5f}, {0, -179.5f}, 60, 270},
      {"east across 180", {0, -179.5f}, {0, 179.5f}, 60, 90},
  };
  for (const LegCase& c : cases) {
    SCOPED_TRACE(c.name);
    RouteTables t = RouteOf({c.from, c.to});
    ComputeCoursesAndDistances(t);
    EXPECT_EQ(t.legDistance[1], c.distance);
    EXPECT_EQ(t.legTrueCourse[1], c.course);
  }
}

Position Destination(double lat, double lonWest, double course, double nm);

TEST(CoursesAndDistances, OnlyAWestwardLegRoundsNorthTo360) {
  // Only a destination to the west (or on the meridian) takes 360 minus
  // the angle from north: just east of north rounds to 0, just west to 360.
  const struct {
    double course;
    float rounded;
  } cases[] = {{0.25, 0}, {0.49, 0}, {359.75, 360}, {359.51, 360}, {0.6, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.course);
    const Position from{30, 82};
    const Position to = Destination(from.lat, from.lon, c.course, 300);
    RouteTables t = RouteOf({from, to});
    ComputeCoursesAndDistances(t);
    EXPECT_EQ(t.legTrueCourse[1], c.rounded);
  }
}

TEST(CoursesAndDistances, ALegWithoutOneGreatCircleIsADivisionByZero) {
  const struct {
    const char* what;
    Position from, to;
  } cases[] = {
      {"same position twice", kOrlando, kOrlando},
      {"180 W and 180 E on one parallel", {40, 180}, {40, -180}},
      {"a whole turn apart", {-12.5f, 45}, {-12.5f, -315}},
      {"the north pole twice", {90, 10}, {90, -75}},
      {"antipodes", {28.5f, 81.25f}, {-28.5f, -98.75f}},
      {"antipodes on the equator", {0, 0}, {0, 180}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RouteTables t = RouteOf({kTampa, c.from, c.to});
    EXPECT_EQ(FailureNumber([&] { ComputeCoursesAndDistances(t); }), err::kDivisionByZero);
  }
  // A leg that merely comes back to an earlier waypoint is fine, and so is
  // one just short of the antipode.
  RouteTables there_and_back = RouteOf({kOrlando, kTampa, kOrlando});
  EXPECT_EQ(FailureNumber([&] { ComputeCoursesAndDistances(there_and_back); }), 0);
  RouteTables nearly = RouteOf({{28.5f, 81.25f}, {-28.5f, -98.5f}});
  EXPECT_EQ(FailureNumber([&] { ComputeCoursesAndDistances(nearly); }), 0);
}

// From a pole every course is south (north from the south pole): the
// formula gave 261 from 90 N, the rounding noise of its longitudes, and the
// leg between the poles failed as a division by zero though its distance
// is plain (half the circle, 10,800 nm on the log's sphere).
TEST(CoursesAndDistances, LegsFromAPole) {
  const struct {
    const char* what;
    Position from, to;
    float distance, course;
  } cases[] = {
      // (90 - 28.545) x 60 and (90 + 28.545) x 60 nm along the meridian.
      {"north pole to Orlando", {90, 0}, kOrlando, 3687, 180},
      {"north pole, another meridian", {90, -135}, kOrlando, 3687, 180},
      {"south pole to Orlando", {-90, 45}, kOrlando, 7113, 0},
      {"north pole to south pole", {90, 0}, {-90, 30}, 10800, 180},
      {"south pole to north pole", {-90, 0}, {90, 0}, 10800, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RouteTables t = RouteOf({c.from, c.to});
    ASSERT_EQ(FailureNumber([&] { ComputeCoursesAndDistances(t); }), 0);
    EXPECT_EQ(t.legDistance[1], c.distance);
    EXPECT_EQ(t.legTrueCourse[1], c.course);
  }
}

struct MagneticCase {
  float trueCourse, var1, var2, magnetic;
};

TEST(TimesAndTotals, WorkedExample) {
  // The log's worked example: 72 nm at 242, TAS 120, 8.5 gal/h, 5 min climb,
  // variation 3 at both ends.
  RouteTables t = RouteOf({kOrlando, kTampa});
  t.waypointVar[1] = 3;
  t.waypointVar[2] = 3;
  SetAircraft(t, 120, 8.5f, 5);
  ComputeCoursesAndDistances(t);
  ComputeTimesAndTotals(t);
  EXPECT_EQ(t.legTime[1], 41);  // 36 + 5
  // 72 / 120 x 8.5 = 5.1; 5.15 x 10 = 51.5, whole part 51.
  EXPECT_EQ(t.legFuel[1], 5.1f);
  EXPECT_EQ(t.cumDistance[1], 72);
  EXPECT_EQ(t.cumMinutes[1], 41);
  EXPECT_EQ(t.cumTime[1], 0.41f);
  EXPECT_EQ(t.cumFuel[1], 5.1f);
  EXPECT_EQ(t.legMagCourse[1], 245);
}

TEST(TimesAndTotals, MagneticCourseWrap) {
  const MagneticCase cases[] = {
      {358, 4, 6, 3},    // 363 -> 3
      {2, -4, -6, 357},  // -2.5 -> floor -3 -> 357
      {242, 3, 3, 245},  // worked example
      {355, 5, 5, 360},  // exactly 360 stays 360
      {5, -5, -5, 0},    // exactly 0 stays 0
      {100, 2, 3, 103},  // mean 2.5: 102.5 + 0.5 -> 103
  };
  for (const MagneticCase& c : cases) {
    SCOPED_TRACE(c.trueCourse);
    RouteTables t;
    t.waypointCount = 2;
    t.legDistance[1] = 60;
    t.legTrueCourse[1] = c.trueCourse;
    t.waypointVar[1] = c.var1;
    t.waypointVar[2] = c.var2;
    SetAircraft(t, 120, 8, 0);
    ComputeTimesAndTotals(t);
    EXPECT_EQ(t.legMagCourse[1], c.magnetic);
  }
}

struct TimeCase {
  float distance, tas, climb;
  float legTime, cumTime;
};

TEST(TimesAndTotals, LegTimeAndHoursMinutesPacking) {
  // Hand calculations of the listed steps.
  const TimeCase cases[] = {
      {95, 60, 0, 95, 1.35f},     // 1 h 35 min
      {60, 60, 0, 60, 1.0f},      // exactly one hour
      {125, 60, 0, 125, 2.05f},   // 2 h 05 min
      {72, 120, 2.5f, 38.5f, 0.39f},  // climb as typed: 36 + 2.5
      {10, 140, 0, 4, 0.04f},     // 4.29 min rounds down
      {25, 100, 0, 15, 0.15f},    // 15.0 exactly
      {1, 120, 0, 1, 0.01f},      // 0.5 min rounds up
      {0, 120, 0, 0, 0.0f},       // a leg under half a mile
      // A negative speed is used as it comes: -0.5 h is -1 h + 30 min.
      {60, -120, 0, -30, -0.7f},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " nm at " << c.tas);
    RouteTables t;
    t.waypointCount = 2;
    t.legDistance[1] = c.distance;
    t.legTrueCourse[1] = 90;
    SetAircraft(t, c.tas, 8, c.climb);
    ComputeTimesAndTotals(t);
    EXPECT_EQ(t.legTime[1], c.legTime);
    // The rule the navigation log's climb allowance is worked back with.
    EXPECT_EQ(EnRouteMinutes(c.distance, c.tas), c.legTime - c.climb);
    EXPECT_EQ(t.cumMinutes[1], c.legTime);
    EXPECT_FLOAT_EQ(t.cumTime[1], c.cumTime);
  }
}

TEST(TimesAndTotals, FractionalClimbCarriesIntoTotals) {
  // 72 nm + 30 nm at 120 kt: 36 + 2.5 and 15 minutes.
  RouteTables t;
  t.waypointCount = 3;
  t.legDistance[1] = 72;
  t.legDistance[2] = 30;
  SetAircraft(t, 120, 8.5f, 2.5f);
  ComputeTimesAndTotals(t);
  EXPECT_EQ(t.legTime[1], 38.5f);
  EXPECT_EQ(t.legTime[2], 15);
  EXPECT_EQ(t.cumMinutes[1], 38.5f);
  EXPECT_EQ(t.cumMinutes[2], 53.5f);
  EXPECT_EQ(t.cumTime[1], 0.39f);  // 38.5 + 0.5 -> 39
  EXPECT_EQ(t.cumTime[2], 0.54f);  // 53.5 + 0.5 -> 54
  // The climb does not burn fuel: 30 / 120 x 8.5 = 2.125 -> 2.1.
  EXPECT_EQ(t.legFuel[1], 5.1f);
  EXPECT_EQ(t.legFuel[2], 2.1f);
  EXPECT_EQ(t.cumFuel[2], 7.2f);
}

TEST(TimesAndTotals, RecalculationUsesGroundSpeedThenRestoresAirspeed) {
  RouteTables t;
  t.waypointCount = 2;
  t.legDistance[1] = 72;
  t.logTrueAirspeed = 90;  // the chosen ground speed
  t.enteredTrueAirspeed = 120;
  t.logFuelPerHour = 9;
  t.groundSpeedText = " 90";
  ComputeTimesAndTotals(t);
  EXPECT_EQ(t.legTime[1], 48);    // 72 x 60 / 90
  EXPECT_EQ(t.legFuel[1], 7.2f);  // 72 / 90 x 9
  EXPECT_EQ(t.logTrueAirspeed, 120);
  EXPECT_EQ(t.groundSpeedText, " 90");  // the caller writes it
}

TEST(TimesAndTotals, ZeroSpeedIsADivisionByZero) {
  RouteTables t = RouteOf({kOrlando, kTampa});
  ComputeCoursesAndDistances(t);
  SetAircraft(t, 0, 8.5f, 5);
  EXPECT_EQ(FailureNumber([&] { ComputeTimesAndTotals(t); }),
            err::kDivisionByZero);
  EXPECT_EQ(FailureNumber([] { EnRouteMinutes(72, 0); }), err::kDivisionByZero);
}

TEST(TimesAndTotals, TimeBeyondFloatRangeIsAnOverflow) {
  RouteTables t;
  t.waypointCount = 2;
  t.legDistance[1] = 100;
  SetAircraft(t, 1e-38f, 8, 0);
  EXPECT_EQ(FailureNumber([&] { ComputeTimesAndTotals(t); }), err::kOverflow);
  EXPECT_EQ(FailureNumber([] { EnRouteMinutes(100, 1e-38f); }), err::kOverflow);
  EXPECT_EQ(FailureNumber([] { EnRouteMinutes(3e38f, 120); }), err::kOverflow);
}

TEST(LegComputation, RouteWithoutLegsComputesOnlyTheClimb) {
  for (float count : {0.0f, 1.0f}) {
    SCOPED_TRACE(count);
    RouteTables t;
    t.waypointCount = count;
    t.waypointLat[1] = kOrlando.lat;
    t.waypointLon[1] = kOrlando.lon;
    t.legDistance[1] = 55;  // left by an earlier route
    SetAircraft(t, 0, 8.5f, 5);  // speed 0 is never divided by
    ASSERT_EQ(FailureNumber([&] {
                ComputeCoursesAndDistances(t);
                ComputeTimesAndTotals(t);
              }),
              0);
    EXPECT_EQ(t.legTime[1], 5);
    EXPECT_EQ(t.legDistance[1], 55);
    EXPECT_EQ(t.legFuel[1], 0);
    EXPECT_EQ(t.cumMinutes[1], 0);
  }
}

TEST(LegComputation, TotalsOfALongRouteAreTheSumsOfItsLegs) {
  RouteTables t = RouteOf({kOrlando,
                           kTampa,
                           {Dm(29, 10.6f), Dm(81, 3.2f)},
                           {Dm(30, 29.6f), Dm(81, 41.3f)},
                           {Dm(32, 7.7f), Dm(81, 12.1f)},
                           {Dm(33, 56.3f), Dm(83, 19.6f)}});
  // Left by an earlier, longer route: slot 0 must not leak into the sums,
  // slots past the route must stay as they are.
  t.cumDistance[0] = 7;
  t.cumFuel[0] = 7;
  t.cumTime[0] = 7;
  t.legDistance[6] = 999;
  t.cumFuel[6] = 999;
  for (int i = 1; i <= 6; ++i) t.waypointVar[i] = static_cast<float>(i) - 2;
  SetAircraft(t, 117, 9.3f, 3);
  ComputeCoursesAndDistances(t);
  ComputeTimesAndTotals(t);

  float distance = 0, minutes = 0, fuel = 0;
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    distance += t.legDistance[i];
    minutes += t.legTime[i];
    fuel += t.legFuel[i];
    EXPECT_EQ(t.cumDistance[i], distance);
    EXPECT_EQ(t.cumMinutes[i], minutes);
    EXPECT_NEAR(t.cumFuel[i], fuel, 1e-4);
    const float hours = std::floor(minutes / 60);
    EXPECT_NEAR(t.cumTime[i], hours + (minutes - hours * 60) / 100, 1e-5);
    EXPECT_GT(t.legTime[i], 0);
  }
  EXPECT_EQ(t.cumDistance[0], 0);
  EXPECT_EQ(t.cumFuel[0], 0);
  EXPECT_EQ(t.cumTime[0], 0);
  EXPECT_EQ(t.legDistance[6], 999);
  EXPECT_EQ(t.cumFuel[6], 999);
}

// Independent reference: points as 3-D unit vectors, the course from the
// destination's component in the north/east tangent plane of the departure.
struct Vec {
  double x, y, z;
};
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr double kRad = std::numbers::pi / 180.0;

struct Frame {
  Vec p, north, east;
};
Frame FrameAt(double lat, double lonWest) {
  const double phi = lat * kRad, lambda = -lonWest * kRad;
  return {{std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda),
           std::sin(phi)},
          {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda),
           std::cos(phi)},
          {-std::sin(lambda), std::cos(lambda), 0}};
}

// Destination from a start, a course (deg) and a distance (nm).
Position Destination(double lat, double lonWest, double course, double nm) {
  const Frame f = FrameAt(lat, lonWest);
  const double arc = nm / kEarthRadiusNm, c = course * kRad;
  const double tangent[2] = {std::cos(c) * std::sin(arc),
                             std::sin(c) * std::sin(arc)};
  const Vec q{std::cos(arc) * f.p.x + tangent[0] * f.north.x + tangent[1] * f.east.x,
              std::cos(arc) * f.p.y + tangent[0] * f.north.y + tangent[1] * f.east.y,
              std::cos(arc) * f.p.z + tangent[0] * f.north.z + tangent[1] * f.east.z};
  return {static_cast<float>(std::asin(q.z) / kRad),
          static_cast<float>(-std::atan2(q.y, q.x) / kRad)};
}

CourseAndDistance Reference(Position a, Position b) {
  const Frame f = FrameAt(a.lat, a.lon);
  const Vec q = FrameAt(b.lat, b.lon).p;
  const Vec c = Cross(f.p, q);
  const double arc = std::atan2(std::sqrt(Dot(c, c)), Dot(f.p, q));
  double course = std::atan2(Dot(q, f.east), Dot(q, f.north)) / kRad;
  if (course < 0) course += 360;
  return {arc * kEarthRadiusNm, course};
}

double AngleBetween(double a, double b) {
  return std::fabs(std::remainder(a - b, 360.0));
}

TEST(CoursesAndDistances, AgreesWithVectorComputationOverAGrid) {
  const double lengths[] = {1, 1.3, 4.7, 15, 60, 240, 800, 1500};
  const double longitudes[] = {-179.8, -75.5, 0, 81.33, 179.9};
  std::vector<double> courses = {0.2, 89.7, 179.6, 180.4, 270.3, 359.7};
  for (double c = 0; c < 360; c += 15) courses.push_back(c);
  int legs = 0;
  for (double lat = -60; lat <= 70; lat += 10) {
    for (double lon : longitudes) {
      for (double course : courses) {
        for (double nm : lengths) {
          const Position from{static_cast<float>(lat), static_cast<float>(lon)};
          const Position to = Destination(from.lat, from.lon, course, nm);
          SCOPED_TRACE(testing::Message() << lat << " " << lon << " " << course
                                          << " " << nm);
          const CourseAndDistance want = Reference(from, to);
          const CourseAndDistance got =
              GreatCircle(from.lat, from.lon, to.lat, to.lon);
          ASSERT_GE(got.trueCourseDeg, 0);
          ASSERT_LE(got.trueCourseDeg, 360);
          // Same model in double: agreement far inside the rounding.
          ASSERT_LT(AngleBetween(got.trueCourseDeg, want.trueCourseDeg), 1e-6);
          ASSERT_NEAR(got.distanceNm, want.distanceNm, 1e-6);

          RouteTables t = RouteOf({from, to});
          ComputeCoursesAndDistances(t);
          ASSERT_LE(AngleBetween(t.legTrueCourse[1], want.trueCourseDeg),
                    0.5 + 1e-9);
          ASSERT_LE(std::fabs(t.legDistance[1] - want.distanceNm), 0.5 + 1e-9);
          ++legs;
        }
      }
    }
  }
  EXPECT_GT(legs, 10000);
}

TEST(RouteTables, LegCountStaysInsideTheTables) {
  const std::pair<float, int> cases[] = {
      {0, 0}, {1, 0}, {2, 1}, {10, 9}, {12, 9}, {-3, 0}, {3.5f, 2}, {4.5f, 4}};
  for (auto [count, legs] : cases) {
    RouteTables t;
    t.waypointCount = count;
    EXPECT_EQ(LegCount(t), legs) << count;
  }
}

TEST(GroundSpeedText, FollowsTheRecalculation) {
  struct Case {
    float recalcGroundSpeed;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {0, "", "?"},
      {0, " 95", "?"},
      {95, "?", " 95"},
      {102.5f, "?", " 102.5"},
      {0.25f, "?", " .25"},
      {-5, " 95", " 95"},  // a negative speed keeps what was there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recalcGroundSpeed);
    RouteTables r;
    r.recalcGroundSpeed = c.recalcGroundSpeed;
    r.groundSpeedText = c.before;
    SetGroundSpeedText(r);
    EXPECT_EQ(r.groundSpeedText, c.after);
  }
}

}  // namespace
}  // namespace qelvor
