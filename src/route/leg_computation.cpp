#include "route/leg_computation.h"

#include <cmath>

#include "platform/failure.h"
#include "route/great_circle.h"
#include "shell/numbers.h"

namespace qelvor {

namespace {

// A value out of a float's range stops the log with the overflow error
// instead of carrying inf or NaN into the report.
float Checked(float value) {
  if (!std::isfinite(value)) throw Failure{err::kOverflow};
  return value;
}

float Divide(float dividend, float divisor) {
  if (divisor == 0.0f) throw Failure{err::kDivisionByZero};
  return Checked(dividend / divisor);
}

// floor(x + 0.5): halves round up, as every rounding the log lists.
float RoundHalfUp(double x) { return static_cast<float>(std::floor(x + 0.5)); }

// The steps below are kept one statement each, each stored in a float before
// the next reads it: the figures of the log (5.1 gallons for 72 nm, .41 for
// 41 minutes) come from exactly this sequence of single-precision roundings.

void ComputeTimes(RouteTables& t, int legs) {
  for (int i = 1; i <= legs; ++i) {
    t.legTime[i] = EnRouteMinutes(t.legDistance[i], t.logTrueAirspeed);
  }
  t.legTime[1] = Checked(t.legTime[1] + t.logClimbMinutes);
}

void ComputeFuel(RouteTables& t, int legs) {
  for (int i = 1; i <= legs; ++i) {
    const float hours = Divide(t.legDistance[i], t.logTrueAirspeed);
    const float fuel = Checked(hours * t.logFuelPerHour);
    const float raised = fuel + 0.05f;
    const float tenths = Checked(raised * 10.0f);
    t.legFuel[i] = std::floor(tenths) / 10.0f;
  }
}

void ComputeRunningTotals(RouteTables& t, int legs) {
  t.cumDistance[0] = 0.0f;
  t.cumTime[0] = 0.0f;
  t.cumFuel[0] = 0.0f;
  t.cumMinutes[0] = 0.0f;
  for (int i = 1; i <= legs; ++i) {
    const float distance = Checked(t.cumDistance[i - 1] + t.legDistance[i]);
    t.cumDistance[i] = std::floor(distance + 0.05f);
    const float fuel = Checked(t.cumFuel[i - 1] + t.legFuel[i]);
    const float raised = fuel + 0.05f;
    const float tenths = Checked(raised * 10.0f);
    t.cumFuel[i] = std::floor(tenths) / 10.0f;
  }
}

void ComputeTimeTotals(RouteTables& t, int legs) {
  for (int i = 1; i <= legs; ++i) {
    t.cumMinutes[i] = Checked(t.cumMinutes[i - 1] + t.legTime[i]);
    const float hours = t.cumMinutes[i] / 60.0f;
    const float wholeHours = std::floor(hours);
    const float fraction = hours - wholeHours;
    const float minutes = fraction * 60.0f;
    const float packedMinutes = std::floor(minutes + 0.5f) / 100.0f;
    t.cumTime[i] = wholeHours + packedMinutes;
  }
}

void ComputeMagneticCourses(RouteTables& t, int legs) {
  for (int i = 1; i <= legs; ++i) {
    const float variationSum = Checked(t.waypointVar[i] + t.waypointVar[i + 1]);
    const float meanVariation = variationSum / 2.0f;
    const float course = Checked(t.legTrueCourse[i] + meanVariation);
    float magnetic = std::floor(course + 0.5f);
    if (magnetic > 360.0f) magnetic -= 360.0f;
    if (magnetic < 0.0f) magnetic += 360.0f;
    t.legMagCourse[i] = magnetic;
  }
}

}  // namespace

float EnRouteMinutes(float distanceNm, float speedKt) {
  const float distanceTimes60 = Checked(distanceNm * 60.0f);
  const float minutes = Divide(distanceTimes60, speedKt);
  return std::floor(minutes + 0.5f);
}

void ComputeCoursesAndDistances(RouteTables& tables) {
  const int legs = LegCount(tables);
  for (int i = 1; i <= legs; ++i) {
    const float lat1 = tables.waypointLat[i];
    const float lon1 = tables.waypointLon[i];
    const float lat2 = tables.waypointLat[i + 1];
    const float lon2 = tables.waypointLon[i + 1];
    // A leg with no length, or between antipodes, has no course: the log
    // refuses it as a division by zero ("You must supply data for
    // calculations").
    if (NoSingleGreatCircle(lat1, lon1, lat2, lon2)) throw Failure{err::kDivisionByZero};
    const CourseAndDistance leg = GreatCircle(lat1, lon1, lat2, lon2);
    tables.legTrueCourse[i] = RoundHalfUp(leg.trueCourseDeg);
    tables.legDistance[i] = RoundHalfUp(leg.distanceNm);
  }
}

void ComputeTimesAndTotals(RouteTables& tables) {
  const int legs = LegCount(tables);
  ComputeTimes(tables, legs);
  ComputeFuel(tables, legs);
  ComputeRunningTotals(tables, legs);
  ComputeTimeTotals(tables, legs);
  ComputeMagneticCourses(tables, legs);
  tables.logTrueAirspeed = tables.enteredTrueAirspeed;
}

void SetGroundSpeedText(RouteTables& route) {
  if (route.recalcGroundSpeed == 0.0f)
    route.groundSpeedText = "?";
  else if (route.recalcGroundSpeed > 0.0f)
    route.groundSpeedText = numbers::NumberToText(route.recalcGroundSpeed);
}

}  // namespace qelvor
