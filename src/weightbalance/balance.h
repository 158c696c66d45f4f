#pragma once

// The weight-and-balance computation: oil and fuel quantities to weights,
// every weight times its arm, the totals and the centre of gravity. No
// screen, no file.
//
// Notation
//   lb pounds, gal gallons, qt quarts; arm and cg in the length unit of the
//   aircraft's manual; moments in lb x that unit.
//
// Single precision, so the report shows the digits the worked example
// gives (a centre of gravity of " 39.39742 "): every named quantity and
// every moment is rounded to a float when it is stored; the two sums are
// accumulated in double and rounded once.

#include <array>
#include <optional>

#include "weightbalance/aircraft_record.h"

namespace qelvor {

/// Pounds per quart of oil: the balance counts a fixed 8 lb a quart, as the
/// program's help and manual page tell the pilot (8 quarts weigh 64 lb in
/// the totals), although real engine oil weighs about 1.9 lb a quart.
inline constexpr float kOilPoundsPerQuart = 8.0f;

inline constexpr int kMomentCount = 11;

struct Balance {
  float oilWeight = 0;       // lb = oilQuarts x 8
  float mainFuelWeight = 0;  // lb = mainFuelGallons x fuelWeightPerGallon
  float auxFuelWeight = 0;   // lb = auxFuelGallons x fuelWeightPerGallon
  /// lb x arm: empty aircraft, oil, pilot, co-pilot, centre seat, rear seat,
  /// baggage, aux baggage, other, main fuel, aux fuel.
  std::array<float, kMomentCount> moments{};
  float totalMoment = 0;      // lb x arm, the moments added left to right
  float totalWeight = 0;      // lb, the eleven weights added left to right
  float centerOfGravity = 0;  // arm = totalMoment / totalWeight
  /// lb above maxGrossWeight, only when totalWeight is strictly greater.
  std::optional<float> overGross;
};

/// The balance of `aircraft`. Negative weights and arms are used as
/// entered; maxGrossWeight takes part only in overGross. A total weight of
/// exactly 0 throws Failure{err::kDivisionByZero}; a figure beyond the
/// float range throws Failure{err::kOverflow}.
Balance ComputeBalance(const AircraftRecord& aircraft);

}  // namespace qelvor
