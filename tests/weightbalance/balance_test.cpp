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

TEST(Balance, CentreOfGravityHoldsTheAuxFuelAtItsArm) {
  // By hand from the computation's steps: aux weight = gallons x lb/gal,
  // its moment = aux weight x aux arm, both added into the totals, and
  // cg = total moment / total weight. Each arm differs from the cg without
  // the aux fuel, so leaving out its weight, its moment or its arm (or
  // taking the main fuel's arm) moves the figure.
  struct Case {
    const char* what;
    AircraftRecord aircraft;
    float totalWeight;
    float totalMoment;
    const char* cg;
  };
  AircraftRecord example = Example(2400);
  example.auxFuelGallons = 20;  // 120 lb at 60: moment 7200
  example.armAuxFuel = 60;
  AircraftRecord alone;  // empty 1000 at 40, 10 gal (60 lb) at 100
  alone.fuelWeightPerGallon = 6;
  alone.emptyWeight = 1000;
  alone.armAircraft = 40;
  alone.auxFuelGallons = 10;
  alone.armAuxFuel = 100;
  AircraftRecord forward = example;  // the same 120 lb ahead of the datum
  forward.armAuxFuel = -10;
  const Case cases[] = {
      // 2174 + 120 = 2294; 85650 + 7200 = 92850; 92850 / 2294 = 40.475152...
      {"worked example with 20 gal aux at 60", example, 2294, 92850, " 40.47515 "},
      // 1000 + 60 = 1060; 40000 + 6000 = 46000; 46000 / 1060 = 43.396226...,
      // whose nearest single-precision value 43.3962250 shows as 43.39622
      {"aux fuel the only load", alone, 1060, 46000, " 43.39622 "},
      // 85650 - 1200 = 84450; 84450 / 2294 = 36.813426...
      {"aux arm ahead of the datum", forward, 2294, 84450, " 36.81343 "},
  };
  for (const Case& c : cases) {
    const Balance b = ComputeBalance(c.aircraft);
    EXPECT_EQ(b.totalWeight, c.totalWeight) << c.what;
    EXPECT_EQ(b.totalMoment, c.totalMoment) << c.what;
    EXPECT_EQ(b.centerOfGravity, c.totalMoment / c.totalWeight) << c.what;
    EXPECT_EQ(numbers::PlainNumber(b.centerOfGravity), c.cg) << c.what;
  }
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
