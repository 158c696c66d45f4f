#include "weightbalance/balance.h"

#include <cmath>
#include <limits>

#include "platform/failure.h"

namespace qelvor {
namespace {

// A result beyond the float range would carry an infinity into the report.
float Checked(double value) {
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw Failure{err::kOverflow};
  return static_cast<float>(value);
}

float Product(float a, float b) { return Checked(static_cast<double>(a * b)); }

}  // namespace

Balance ComputeBalance(const AircraftRecord& a) {
  Balance b;
  b.oilWeight = Product(a.oilQuarts, kOilPoundsPerQuart);
  b.mainFuelWeight = Product(a.mainFuelGallons, a.fuelWeightPerGallon);
  b.auxFuelWeight = Product(a.auxFuelGallons, a.fuelWeightPerGallon);

  const std::array<float, kMomentCount> weights = {
      a.emptyWeight,      b.oilWeight,      a.pilotWeight,   a.coPilotWeight,
      a.centerSeatWeight, a.rearSeatWeight, a.baggageWeight, a.auxBaggageWeight,
      a.otherWeight,      b.mainFuelWeight, b.auxFuelWeight};
  const std::array<float, kMomentCount> arms = {
      a.armAircraft,   a.armOil,        a.armPilot,      a.armCoPilot,
      a.armCenterSeat, a.armRearSeat,   a.armBaggage,    a.armAuxBaggage,
      a.armOther,      a.armMainFuel,   a.armAuxFuel};

  double momentSum = 0;
  double weightSum = 0;
  for (int i = 0; i < kMomentCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    b.moments[k] = Product(weights[k], arms[k]);
    momentSum += b.moments[k];
    weightSum += weights[k];
  }
  b.totalMoment = Checked(momentSum);
  b.totalWeight = Checked(weightSum);
  if (b.totalWeight == 0.0f) throw Failure{err::kDivisionByZero};
  b.centerOfGravity = Checked(static_cast<double>(b.totalMoment / b.totalWeight));
  if (b.totalWeight > a.maxGrossWeight) b.overGross = Checked(
      static_cast<double>(b.totalWeight - a.maxGrossWeight));
  return b;
}

}  // namespace qelvor
