// The balance computation: weights, moments, totals, centre of gravity and
// the over-gross figure.

#include "weightbalance/balance.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "platform/failure.h"
#include "platform/scratch_dir.h"
#include "shell/numbers.h"

namespace qelvor {
namespace {

using platform_testing::FailureNumber;

// The loading of the worked example: empty 1500 at 39, 8 qt of oil at -15,
// pilot 170 and co-pilot 150 at 37, baggage 50 at 95, 40 gal of main fuel
// at 6 lb/gal and arm 48, everything else 0.
AircraftRecord Example(float maxGross) {
  AircraftRecord a;
  a.maxGrossWeight = maxGross;
  a.fuelWeightPerGallon = 6;
  a.emptyWeight = 1500;
  a.armAircraft = 39;
  a.oilQuarts = 8;
  a.armOil = -15;
  a.pilotWeight = 170;
  a.armPilot = 37;
  a.coPilotWeight = 150;
  a.armCoPilot = 37;
  a.baggageWeight = 50;
  a.armBaggage = 95;
  a.mainFuelGallons = 40;
  a.armMainFuel = 48;
  return a;
}

TEST(Balance, WorkedExample) {
  const Balance b = ComputeBalance(Example(2400));
  EXPECT_EQ(b.oilWeight, 64.0f);  // 8 lb a quart
  EXPECT_EQ(b.mainFuelWeight, 240.0f);
  EXPECT_EQ(b.auxFuelWeight, 0.0f);
  const std::array<float, kMomentCount> moments = {58500, -960, 6290, 5550, 0, 0,
                                                   4750,  0,    0,    11520, 0};
  EXPECT_EQ(b.moments, moments);
  EXPECT_EQ(b.totalWeight, 2174.0f);
  EXPECT_EQ(b.totalMoment, 85650.0f);
  EXPECT_EQ(b.centerOfGravity, 85650.0f / 2174.0f);
  EXPECT_EQ(numbers::PlainNumber(b.centerOfGravity), " 39.39742 ");
  EXPECT_FALSE(b.overGross);
}

TEST(Balance, OverGrossOnlyAboveTheMaximum) {
  const std::pair<float, std::optional<float>> cases[] = {
      {2100.0f, 74.0f},        // the worked example's aircraft, 74 lb heavy
      {2174.0f, std::nullopt},  // equal to the total: not over
      {2173.5f, 0.5f},
      {0.0f, 2174.0f},  // no maximum entered
  };
  for (const auto& [maxGross, over] : cases) {
    EXPECT_EQ(ComputeBalance(Example(maxGross)).overGross, over) << maxGross;
  }
}

TEST(Balance, AuxFuelAndNegativeFiguresAsEntered) {
  AircraftRecord a = Example(3000);
  a.auxFuelGallons = 10;
  a.armAuxFuel = 50;
  a.rearSeatWeight = -20;  // used as entered, not refused
  a.armRearSeat = 70;
  const Balance b = ComputeBalance(a);
  EXPECT_EQ(b.auxFuelWeight, 60.0f);
  EXPECT_EQ(b.moments[9], 11520.0f);
  EXPECT_EQ(b.moments[10], 3000.0f);
  EXPECT_EQ(b.moments[5], -1400.0f);
  EXPECT_EQ(b.totalWeight, 2174.0f + 60.0f - 20.0f);
  EXPECT_EQ(b.totalMoment, 85650.0f + 3000.0f - 1400.0f);
}

TEST(Balance, SumsAreRoundedOnceNotStepByStep) {
  // Step by step in float, 16777216 + 1 + 1 would stay 16777216.
  AircraftRecord a;
  a.emptyWeight = 16777216.0f;
  a.pilotWeight = 1;
  a.coPilotWeight = 1;
  EXPECT_EQ(ComputeBalance(a).totalWeight, 16777218.0f);
}

TEST(Balance, NoWeightIsDivisionByZeroAndHugeFiguresOverflow) {
  EXPECT_EQ(FailureNumber([] { ComputeBalance(AircraftRecord{}); }), err::kDivisionByZero);
  AircraftRecord cancelled;
  cancelled.pilotWeight = 170;
  cancelled.coPilotWeight = -170;
  EXPECT_EQ(FailureNumber([&] { ComputeBalance(cancelled); }), err::kDivisionByZero);

  AircraftRecord huge = Example(2400);
  huge.armAircraft = std::numeric_limits<float>::max();
  EXPECT_EQ(FailureNumber([&] { ComputeBalance(huge); }), err::kOverflow);
  AircraftRecord heavy;  // each weight a float, their sum not
  heavy.emptyWeight = 3e38f;
  heavy.pilotWeight = 3e38f;
  EXPECT_EQ(FailureNumber([&] { ComputeBalance(heavy); }), err::kOverflow);
}

}  // namespace
}  // namespace qelvor
