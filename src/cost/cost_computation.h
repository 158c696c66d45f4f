#pragma once
// The arithmetic of the cost analysis. Every step (one line of the
// formulas below) stores its result as a single before the next step uses
// it; within a step the figures are carried wider than a single, as the
// floating-point unit does, and the constants are singles (0.005 is
// 0.004999999888241291). That is why 45 minutes at 35.50 cost 26.62:
// 26.625 + 0.005 is stored as 26.6299991607666, and 100 times that, taken
// wide, is below 2663. In single precision the product would round up to
// 2663 and give 26.63.
//
// Notation: dollars, minutes (legTime), gallons per hour (logFuelPerHour).

#include "cost/cost_values.h"
#include "route/route_tables.h"

namespace qelvor::cost {

/// The owner's hourly cost, dollars per hour, one step:
/// fuelPricePerGallon x fuelPerHour + engineReservePerHour + miscCostPerHour.
float OwnerHourlyRate(const CostValues& values, float fuelPerHour);

/// Whole cents, half a cent up, two steps: c = dollars + 0.005;
/// floor(c x 100) / 100.
///
/// Every function here throws Failure{err::kOverflow} (error 6) when a step
/// leaves the float range.
float ToWholeCents(float dollars);

/// The cost of a leg of `minutes` at `hourlyRate` dollars per hour, whole
/// cents: ToWholeCents of the step minutes x hourlyRate / 60.
float LegCostFor(float minutes, float hourlyRate);

/// legCost[1..legs] from route.legTime and values.hourlyRate, legs =
/// LegCount(route); totalCost = ToWholeCents of their sum (one step). Other
/// slots of legCost are left as they are.
void ComputeCosts(CostValues& values, const RouteTables& route);

}  // namespace qelvor::cost
