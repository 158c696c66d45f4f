#pragma once

// The wind triangle of the wind correction: for a leg's true course and
// distance, the true airspeed and one band's wind, the heading to fly, the
// ground speed and the time en route.
//
// Notation
//   tc       true course of the leg, degrees
//   V        true airspeed, kt
//   W, U     direction the wind blows from (degrees true) and its speed (kt)
//   w        angle between wind and course, radians: (360 - tc + W) deg
//   s        sine of the wind-correction angle: U sin(w) / V
//   wca      wind-correction angle, radians, positive to the right
//   gs       ground speed, kt: V cos(wca) - U cos(w)
//
// Single precision step by step, each step stored before the next reads it:
// the table's figures (246 / 249 / 102 / 42 for 72 nm at 242 with 270/20
// and TAS 120) come from exactly this sequence of roundings.

#include "route/route_tables.h"
#include "wind/wind_tables.h"

namespace qelvor {

struct WindProblem {
  float trueCourse;     // degrees, 0..360
  float distance;       // nm
  float varFrom;        // variation at the leg's start, west positive
  float varTo;          // variation at the leg's end, west positive
  float trueAirspeed;   // kt
  float windDirection;  // degrees true the wind blows from, 0..360
  float windSpeed;      // kt
};

struct WindSolution {
  /// False when no heading makes good the course: |s| >= 1 (a crosswind at
  /// least as strong as the airspeed) or a ground speed that rounds to 0 or
  /// below. The figures are then all 0.
  bool possible = false;
  float trueHeading = 0;  // degrees, whole, halves up, 0..360
  float magHeading = 0;   // degrees, whole: th + mean variation, 0..360
  float groundSpeed = 0;  // kt, whole, halves up, above 0
  float time = 0;         // minutes, whole: distance / gs x 60, halves up
};

/// The figures of the table are whole numbers of the program's 16-bit
/// range; one beyond it (a speed of 1E30 typed in digits, a heading of
/// 1E38) is an overflow rather than a column of digits.
inline constexpr float kLargestWholeFigure = 32767.0f;

/// `figure` itself; throws Failure{err::kOverflow} when it is beyond
/// +-kLargestWholeFigure or not a number.
float WholeFigure(float figure);

/// Solves one leg for one band. Headings wrap once into 0..360 (372 is 12,
/// -4 is 356; exactly 0 and 360 stay). A true airspeed of 0 throws
/// Failure{err::kDivisionByZero}; a heading, ground speed or time beyond
/// kLargestWholeFigure, or any step beyond the float range, throws
/// Failure{err::kOverflow}: never an infinity or a NaN.
WindSolution SolveWindTriangle(const WindProblem& problem);

/// Every leg 1..LegCount(route) for every band 1..5 from the route's
/// legTrueCourse, legDistance, waypointVar and logTrueAirspeed and the
/// bands' windDirection and windSpeed, into windTrueHeading, windMagHeading,
/// windGroundSpeed, windTime and windImpossible. On a Failure nothing is
/// written: the table of the last good computation stays.
void ComputeWindTable(const RouteTables& route, WindTables& wind);

/// A heading of the heading path with its variation: heading + variation,
/// brought once into 0..360 (355 + 10 is 5, 5 - 10 is 355). A sum beyond
/// the float range throws Failure{err::kOverflow}.
float HeadingWithVariation(float heading, float variation);

/// The heading path's clearing of the flight log: with headings 1..stop - 1
/// entered (stop 1..10), waypointCount = stop and, for L = 1..stop,
/// legTrueCourse(L) = headingCourse(L), waypointVar(L) = 0, waypointIdent(L)
/// empty and legDistance(L) = 0. The headings already hold the variation.
void UseHeadingsAsCourses(const WindTables& wind, int stop, RouteTables& route);

}  // namespace qelvor
