#pragma once

// The weight-and-balance computation: oil and fuel quantities to weights,
// every weight times its arm, the totals and the centre of gravity. No
// screen, no file.
//
// Notation
//   lb pounds, gal gallons, qt quarts; arm and cg in the length unit of the
//   aircraft's manual; moments in lb x that unit.
//
// Single precision as the figures have always been computed: every named
// quantity and every moment is rounded to a float when it is stored; the
// two sums are accumulated in double and rounded once.

#include <array>
#include <optional>

#include "weightbalance/aircraft_record.h"

namespace qelvor {

/// Pounds per quart of oil. 8, not the 1.875 that 7.5 lb per gallon would
/// give: the figure the balance has always used.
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
