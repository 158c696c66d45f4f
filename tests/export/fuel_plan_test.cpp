#include "export/fuel_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "export/route_loader.h"

namespace qelvor::exporting {
namespace {

// Legs as the leg computation writes them: distance, time (leg 1 with the
// climb), fuel to the tenth, running fuel.
const std::vector<LoggedLeg> kOrlToPbi = {
    {0, 5, 0, 0}, {72, 36, 5.1f, 5.1f}, {61, 31, 4.3f, 9.4f}};  // 120 kt, 8.5 gal/h, 5 min climb

// Requests as the command line and PLAN.DAT make them.
FuelRequest Asked() { return FuelRequest{}; }
FuelRequest Flow(double gph) {
  FuelRequest r;
  r.flow = gph;
  return r;
}
FuelRequest Night() {
  FuelRequest r;
  r.night = true;
  return r;
}
FuelRequest PlanIfr() {
  FuelRequest r;
  r.planIfr = true;
  return r;
}
FuelRequest ReserveWithIfrPlan(double minutes) {
  FuelRequest r = PlanIfr();
  r.reserveMinutes = minutes;
  return r;
}
FuelRequest Usable(double gallons) {
  FuelRequest r;
  r.usable = gallons;
  return r;
}

struct Case {
  const char* what;
  std::vector<LoggedLeg> legs;
  float tas;
  const char* groundSpeed;
  FuelRequest request;
  double flow;  // expected
  bool flowDerived;
  double climbMinutes, climbFuel;
  ReserveRule rule;
  double reserveMinutes, reserveFuel;
  double minimum;
  std::optional<double> margin;
  bool below;
  double trip = -1;  // -1: the log's total
};

TEST(FuelPlan, TheRulesOfTheFuelBlock) {
  const Case kCases[] = {
      // 72 NM at 120 kt and 8.5 gal/h: 36 min + 5 climb, 5.1 gal. Flow back:
      // 5.1 x 120 / 72 = 8.5. Climb 5 x 8.5 / 60 = 0.71 -> 0.8; reserve 30
      // min: 4.25 -> 4.3; 5.1 + 0.8 + 4.3.
      {"one leg, flow from the log", {{72, 41, 5.1f, 5.1f}}, 120, "?", Asked(),
       8.5, true, 5, 0.8, ReserveRule::DayVfr, 30, 4.3, 10.2, std::nullopt, false},
      // The first leg is 0 NM; the flow comes from the 72 NM leg.
      {"many legs, a leg of 0 NM first", kOrlToPbi, 120, "?", Asked(),
       8.5, true, 5, 0.8, ReserveRule::DayVfr, 30, 4.3, 14.5, std::nullopt, false},
      // A 10 NM leg's 0.7 gal would give 8.4 gal/h; the 136 NM leg's 9.6 gives
      // 9.6 x 120 / 136 = 8.47 -> 8.5.
      {"many legs, the longest in the middle",
       {{10, 10, 0.7f, 0.7f}, {136, 68, 9.6f, 10.3f}, {20, 10, 1.4f, 11.7f}}, 120, "?", Asked(),
       8.5, true, 5, 0.8, ReserveRule::DayVfr, 30, 4.3, 16.8, std::nullopt, false},
      // Recalculated at 100 kt: 72 NM is 43 min, so 48 holds 5 of climb
      // (at the true airspeed it would look like 12); 6.1 x 100 / 72 = 8.47.
      {"climb at the recalculated ground speed", {{72, 48, 6.1f, 6.1f}}, 120, " 100", Asked(),
       8.5, true, 5, 0.8, ReserveRule::DayVfr, 30, 4.3, 11.2, std::nullopt, false},
      {"a fractional climb", {{72, 38.5f, 5.1f, 5.1f}}, 120, "?", Asked(),
       8.5, true, 2.5, 0.4, ReserveRule::DayVfr, 30, 4.3, 9.8, std::nullopt, false},
      {"no climb", {{72, 36, 5.1f, 5.1f}}, 120, "?", Asked(),
       8.5, true, 0, 0, ReserveRule::DayVfr, 30, 4.3, 9.4, std::nullopt, false},
      // 45 x 8.5 / 60 = 6.375 -> 6.4.
      {"night", kOrlToPbi, 120, "?", Night(),
       8.5, true, 5, 0.8, ReserveRule::NightVfr, 45, 6.4, 16.6, std::nullopt, false},
      {"IFR in PLAN.DAT", kOrlToPbi, 120, "?", PlanIfr(),
       8.5, true, 5, 0.8, ReserveRule::Ifr, 45, 6.4, 16.6, std::nullopt, false},
      // 20 x 8.5 / 60 = 2.83 -> 2.9; the pilot's figure over PLAN.DAT's IFR.
      {"explicit reserve", kOrlToPbi, 120, "?", ReserveWithIfrPlan(20),
       8.5, true, 5, 0.8, ReserveRule::Given, 20, 2.9, 13.1, std::nullopt, false},
      // A given flow is the flow of every figure: 72 and 61 NM at 120 kt and
      // 9 gal/h are 5.4 and 4.6; climb 0.75 -> 0.8, reserve 4.5.
      {"flow given", kOrlToPbi, 120, "?", Flow(9),
       9, false, 5, 0.8, ReserveRule::DayVfr, 30, 4.5, 15.3, std::nullopt, false, 10.0},
      // 10 gal/h: 6.0 + 5.1, climb 0.83 -> 0.9, reserve exactly 5.0 stays 5.0.
      {"flow given, a round reserve", kOrlToPbi, 120, "?", Flow(10),
       10, false, 5, 0.9, ReserveRule::DayVfr, 30, 5.0, 17.0, std::nullopt, false, 11.1},
      // Leg 1's time below its time en route (a log edited by hand): no climb.
      {"the climb never below 0", {{72, 30, 5.1f, 5.1f}}, 120, "?", Asked(),
       8.5, true, 0, 0, ReserveRule::DayVfr, 30, 4.3, 9.4, std::nullopt, false},
      {"usable above the minimum", kOrlToPbi, 120, "?", Usable(20),
       8.5, true, 5, 0.8, ReserveRule::DayVfr, 30, 4.3, 14.5, 5.5, false},
      {"usable equal to the minimum", kOrlToPbi, 120, "?", Usable(14.5),
       8.5, true, 5, 0.8, ReserveRule::DayVfr, 30, 4.3, 14.5, 0.0, false},
      {"usable below the minimum", kOrlToPbi, 120, "?", Usable(14.4),
       8.5, true, 5, 0.8, ReserveRule::DayVfr, 30, 4.3, 14.5, -0.1, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const FuelPlan plan = PlanFuel({c.legs, c.tas, c.groundSpeed}, c.request);
    EXPECT_DOUBLE_EQ(plan.flow, c.flow);
    EXPECT_EQ(plan.flowDerived, c.flowDerived);
    EXPECT_DOUBLE_EQ(plan.climbMinutes, c.climbMinutes);
    EXPECT_DOUBLE_EQ(plan.climbFuel, c.climbFuel);
    EXPECT_EQ(plan.rule, c.rule);
    EXPECT_DOUBLE_EQ(plan.reserveMinutes, c.reserveMinutes);
    EXPECT_DOUBLE_EQ(plan.reserveFuel, c.reserveFuel);
    EXPECT_DOUBLE_EQ(plan.minimumFuel, c.minimum);
    EXPECT_NEAR(plan.tripFuel, c.trip >= 0 ? c.trip : static_cast<double>(c.legs.back().cumFuel), 1e-6);
    ASSERT_EQ(plan.margin.has_value(), c.margin.has_value());
    if (c.margin) {
      EXPECT_NEAR(*plan.margin, *c.margin, 1e-9);
    }
    EXPECT_EQ(plan.belowReserve, c.below);
  }
}

TEST(FuelPlan, ALegTooLongForAFloatTimeLeavesNoClimb) {
  // 1e37 NM x 60 is beyond the float range: leg 1's 41 minutes hold no climb.
  const FuelPlan plan = PlanFuel({{{1e37f, 41, 5.1f, 5.1f}}, 120, "?"}, Flow(9));
  EXPECT_DOUBLE_EQ(plan.climbMinutes, 0);
  EXPECT_DOUBLE_EQ(plan.climbFuel, 0);
}

TEST(FuelPlan, FuelLeftAfterEachLegCountsTheClimb) {
  // 20 gal less the 0.8 of climb, less the fuel to the end of each leg.
  const FuelPlan plan = PlanFuel({kOrlToPbi, 120, "?"}, Usable(20));
  ASSERT_EQ(plan.remaining.size(), 3u);
  const double expected[] = {19.2, 14.1, 9.8};
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(FloorTenth(plan.remaining[i]), expected[i]) << i;
  EXPECT_TRUE(PlanFuel({kOrlToPbi, 120, "?"}, Asked()).remaining.empty());
}

TEST(FuelPlan, SpeedTheLogWasComputedAt) {
  const struct {
    const char* text;
    double speed;
    bool ground;
  } kCases[] = {{"?", 120, false}, {" 100", 100, true}, {" 0", 120, false}, {"", 120, false}};
  for (const auto& c : kCases) {
    bool ground = !c.ground;
    EXPECT_DOUBLE_EQ(LoggedSpeed({kOrlToPbi, 120, c.text}, &ground), c.speed) << c.text;
    EXPECT_EQ(ground, c.ground) << c.text;
  }
}

TEST(FuelPlan, RefusesWhatItCannotWorkOut) {
  // No speed: the times cannot be read back.
  EXPECT_THROW(PlanFuel({kOrlToPbi, 0, "?"}, Asked()), ExportError);
  // Every leg 0 NM: no flow to derive, but a given one serves.
  const std::vector<LoggedLeg> still = {{0, 5, 0, 0}};
  EXPECT_THROW(PlanFuel({still, 120, "?"}, Asked()), ExportError);
  EXPECT_DOUBLE_EQ(PlanFuel({still, 120, "?"}, Flow(6)).minimumFuel, 0.5 + 3.0);
  // ISM-FA17: 2 NM, 0.1 gal at 120 kt could be any flow from 3 to 9 gal/h.
  const std::vector<LoggedLeg> hop = {{2, 6, 0.1f, 0.1f}};
  try {
    PlanFuel({hop, 120, "?"}, Asked());
    ADD_FAILURE() << "a flow from 0.1 gal";
  } catch (const ExportError& e) {
    EXPECT_NE(std::string(e.what()).find("give the fuel flow with --flow"), std::string::npos) << e.what();
  }
  // With the flow given: 0.1 of trip, 5 min climb 0.8, 30 min 4.3.
  EXPECT_DOUBLE_EQ(PlanFuel({hop, 120, "?"}, Flow(8.5)).minimumFuel, 0.1 + 0.8 + 4.3);
}

TEST(FuelPlan, WindAlternateAndTheLegalReserve) {
  FuelRequest wind = Usable(20);
  wind.groundSpeeds = {120, 100, 150};
  // 72 NM at 100 kt: 6.12 -> 6.1; 61 at 150: 3.46 -> 3.5; the climb stays 0.8.
  const FuelPlan inWind = PlanFuel({kOrlToPbi, 120, "?"}, wind);
  EXPECT_EQ(inWind.legFuel, (std::vector<double>{0.0, 6.1, 3.5}));
  EXPECT_DOUBLE_EQ(inWind.tripFuel, 9.6);
  EXPECT_DOUBLE_EQ(inWind.minimumFuel, 9.6 + 0.8 + 4.3);
  EXPECT_DOUBLE_EQ(FloorTenth(inWind.remaining.back()), 20 - 0.8 - 9.6);

  // IFR to an alternate 40 NM on, at the last leg's 150 kt: 16 min, 2.27 -> 2.3.
  FuelRequest ifr = PlanIfr();
  ifr.groundSpeeds = wind.groundSpeeds;
  ifr.alternate = AlternateLeg{"FLL", 40};
  const FuelPlan alternate = PlanFuel({kOrlToPbi, 120, "?"}, ifr);
  ASSERT_TRUE(alternate.alternate);
  EXPECT_DOUBLE_EQ(alternate.alternate->minutes, 16);
  EXPECT_DOUBLE_EQ(alternate.alternate->fuel, 2.3);
  EXPECT_DOUBLE_EQ(alternate.minimumFuel, 9.6 + 0.8 + 2.3 + 6.4);
  EXPECT_FALSE(alternate.alternateMissing);
  EXPECT_TRUE(PlanFuel({kOrlToPbi, 120, "?"}, PlanIfr()).alternateMissing);
  EXPECT_FALSE(PlanFuel({kOrlToPbi, 120, "?"}, Asked()).alternateMissing);

  const struct {
    FuelRequest request;
    bool below;
  } kReserves[] = {{ReserveWithIfrPlan(44), true}, {ReserveWithIfrPlan(45), false},
                   {[] { FuelRequest r; r.reserveMinutes = 29; return r; }(), true},
                   {[] { FuelRequest r; r.reserveMinutes = 30; return r; }(), false}};
  for (const auto& c : kReserves)
    EXPECT_EQ(PlanFuel({kOrlToPbi, 120, "?"}, c.request).reserveBelowLegal, c.below)
        << *c.request.reserveMinutes << (c.request.planIfr ? " IFR" : "");
}

TEST(FuelPlan, TenthsRoundUpAndDownWithoutBinaryNoise) {
  const struct {
    double x, up, down;
  } kCases[] = {{4.25, 4.3, 4.2}, {5.0, 5.0, 5.0}, {0.1 + 0.2, 0.3, 0.3}, {0.0, 0.0, 0.0},
                {-0.05, 0.0, -0.1}, {10.20000001, 10.2, 10.2}, {10.21, 10.3, 10.2}};
  for (const auto& c : kCases) {
    EXPECT_DOUBLE_EQ(CeilTenth(c.x), c.up) << c.x;
    EXPECT_DOUBLE_EQ(FloorTenth(c.x), c.down) << c.x;
  }
}

}  // namespace
}  // namespace qelvor::exporting
