#pragma once

// The flight log's leg computation, in two halves: courses and distances
// from the waypoint positions, then times, fuel, running totals and magnetic
// courses from the aircraft figures. A recalculation for a chosen ground
// speed runs the second half alone.
//
// Notation
//   L        number of legs, LegCount() (waypointCount - 1, 0..9)
//   V        logTrueAirspeed, kt (the ground speed during a recalculation)
//   D, T     unrounded distance (nm) and true course (degrees) of a leg
//
// Both throw Failure{err::kDivisionByZero} where a figure would divide by
// zero (a leg without one great circle, a speed of 0), before the pass goes
// on, so the pilot gets "You must supply data for calculations" and no
// figure of the log is inf or NaN.

#include <string_view>

#include "route/route_tables.h"

namespace qelvor {

/// The note under the figures wherever the climb allowance is asked (the
/// airspeed window, the wind table's recalculation): the allowance goes
/// into leg one's time.
inline constexpr std::string_view kClimbNote = "Climbout will be reflected in Leg One";

/// Courses and distances of legs 1..L, waypointCount being the number of
/// waypoints. legDistance(i) = floor(D + 0.5) in whole nm and
/// legTrueCourse(i) = floor(T + 0.5) in whole degrees 1..360 (a course that
/// rounds to 0 is due north, 360). Two consecutive waypoints at exactly the
/// same position throw Failure{err::kDivisionByZero}; legs before them have
/// been written by then. Nothing else is touched.
void ComputeCoursesAndDistances(RouteTables& tables);

/// Whole minutes en route on a leg of distanceNm at speedKt: the distance
/// times 60, divided by the speed, rounded half up, each step stored in a
/// float (the log's times come from exactly these roundings). A speed of 0
/// throws Failure{err::kDivisionByZero}, a figure beyond the float range
/// Failure{err::kOverflow}.
float EnRouteMinutes(float distanceNm, float speedKt);

/// Times (minutes), fuel (gallons), running totals and magnetic courses
/// (whole degrees 0..360) of legs 1..L from legDistance, legTrueCourse,
/// waypointVar, logTrueAirspeed (kt), logFuelPerHour (gal/h) and
/// logClimbMinutes (added to legTime(1), even when there are no legs), in
/// single precision step by step. Sets slot 0 of the cumulative tables to
/// 0 and finally logTrueAirspeed = enteredTrueAirspeed. A speed of 0 with
/// at least one leg throws Failure{err::kDivisionByZero}; a figure beyond
/// the float range throws Failure{err::kOverflow}. groundSpeedText is the
/// caller's.
void ComputeTimesAndTotals(RouteTables& tables);

/// What the report shows after "GS - ": "?" while recalcGroundSpeed is 0,
/// the recalculation's ground speed (kt) as a plain number without its
/// trailing blank when it is above 0; a negative speed leaves the text as
/// it was.
void SetGroundSpeedText(RouteTables& route);

}  // namespace qelvor
