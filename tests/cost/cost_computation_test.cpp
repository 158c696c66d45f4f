// The cost arithmetic in single precision: the worked figures, the cut
// below the cent that single precision makes, and the overflow guard.

#include "cost/cost_computation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include "platform/failure.h"

namespace qelvor::cost {
namespace {

RouteTables RouteOfLegs(std::initializer_list<float> minutes) {
  RouteTables route;
  int leg = 0;
  for (float m : minutes) {
    ++leg;
    route.legTime[leg] = m;
    route.legDistance[leg] = 10;
  }
  route.waypointCount = static_cast<float>(leg + 1);
  return route;
}

struct LegCase {
  float minutes, rate, cost;
};

TEST(LegCostFor, WorkedFigures) {
  for (const LegCase& c : {
           LegCase{30, 35.50f, 17.75f},
           // 26.625 + 0.005f is stored just below 26.63: cut to 26.62.
           LegCase{45, 35.50f, 26.62f},
           // 12.345 plus half a cent is 12.35.
           LegCase{10, 74.07f, 12.35f},
           LegCase{0, 35.50f, 0.0f},
       })
    EXPECT_EQ(LegCostFor(c.minutes, c.rate), c.cost) << c.minutes << " min at " << c.rate;
}

TEST(ComputeCosts, RenterRouteOfTwoLegs) {
  CostValues values;
  values.hourlyRate = 35.50f;
  ComputeCosts(values, RouteOfLegs({30, 45}));
  EXPECT_EQ(values.legCost[1], 17.75f);
  EXPECT_EQ(values.legCost[2], 26.62f);
  EXPECT_EQ(values.totalCost, 44.37f);
}

TEST(ComputeCosts, OnlyTheLegsOfTheRoute) {
  CostValues values;
  values.hourlyRate = 60;
  values.legCost[3] = 99;  // left from a longer route
  RouteTables route = RouteOfLegs({30, 45});
  route.legTime[3] = 60;  // beyond waypointCount
  ComputeCosts(values, route);
  EXPECT_EQ(values.totalCost, 75.0f);
  EXPECT_EQ(values.legCost[3], 99.0f);
}

TEST(ComputeCosts, NoLegsCostNothing) {
  CostValues values;
  values.hourlyRate = 35.50f;
  ComputeCosts(values, RouteOfLegs({}));
  EXPECT_EQ(values.totalCost, 0.0f);
}

TEST(OwnerHourlyRate, FuelReserveAndMisc) {
  CostValues values;
  values.fuelPricePerGallon = 2.10f;
  values.engineReservePerHour = 10;
  values.miscCostPerHour = 5;
  // 2.1f is 2.0999999: 16.7999992 + 15 is the float nearest 31.8.
  EXPECT_EQ(OwnerHourlyRate(values, 8), 31.80f);
  EXPECT_EQ(values.fuelPricePerGallon, 2.10f);  // stays the price per gallon
}

TEST(CostArithmetic, PastTheFloatRangeIsAnOverflow) {
  const float huge = std::numeric_limits<float>::max();
  CostValues values;
  values.fuelPricePerGallon = huge;
  EXPECT_THROW(
      {
        try {
          OwnerHourlyRate(values, 8);
        } catch (const Failure& failure) {
          EXPECT_EQ(failure.errorNumber, err::kOverflow);
          throw;
        }
      },
      Failure);
  // Ten hours at the largest rate; the sum of two legs each within range.
  EXPECT_THROW(LegCostFor(600, huge), Failure);
  values.hourlyRate = huge;
  EXPECT_THROW(ComputeCosts(values, RouteOfLegs({60, 60})), Failure);
}

}  // namespace
}  // namespace qelvor::cost
