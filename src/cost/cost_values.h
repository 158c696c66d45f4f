#pragma once
// The working values of the cost analysis: kept for the whole run, emptied
// with the rest of the main program's state when a new flight log starts,
// and shown again as the current values by the next analysis.

#include <array>

namespace qelvor {

/// legCost is indexed by leg number 1..9 as the route tables are; slot 0 is
/// unused and slot 10 only completes the table of ten.
using LegCosts = std::array<float, 11>;

struct CostValues {
  float fuelPricePerGallon = 0;    // owner: dollars per gallon
  float engineReservePerHour = 0;  // owner: dollars per hour
  float miscCostPerHour = 0;       // owner: dollars per hour
  /// Dollars per hour of flight: the renter's rental rate or the owner's
  /// computed hourly cost.
  float hourlyRate = 0;
  LegCosts legCost{};   // dollars, whole cents
  float totalCost = 0;  // dollars, whole cents
};

}  // namespace qelvor
