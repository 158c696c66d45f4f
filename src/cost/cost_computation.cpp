#include "cost/cost_computation.h"

#include <cmath>
#include <limits>

#include "platform/failure.h"

namespace qelvor::cost {
namespace {

constexpr double kHalfCent = 0.005f;  // the single 0.004999999888241291

// A step's result stored as a single. Past the float range it is an
// overflow, as the arithmetic reports it, rather than an infinity carried
// into the report.
float Stored(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw Failure{err::kOverflow};
  return static_cast<float>(value);
}

}  // namespace

float OwnerHourlyRate(const CostValues& values, float fuelPerHour) {
  return Stored(double{values.fuelPricePerGallon} * fuelPerHour + values.engineReservePerHour +
                values.miscCostPerHour);
}

float ToWholeCents(float dollars) {
  const float c = Stored(dollars + kHalfCent);
  return Stored(std::floor(double{c} * 100.0) / 100.0);
}

float LegCostFor(float minutes, float hourlyRate) {
  return ToWholeCents(Stored(double{minutes} * hourlyRate / 60.0));
}

void ComputeCosts(CostValues& values, const RouteTables& route) {
  const int legs = LegCount(route);
  double sum = 0.0;
  for (int i = 1; i <= legs; ++i) {
    values.legCost[i] = LegCostFor(route.legTime[i], values.hourlyRate);
    sum += values.legCost[i];
  }
  values.totalCost = ToWholeCents(Stored(sum));
}

}  // namespace qelvor::cost
