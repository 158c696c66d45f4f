#include "export/navlog/fuel_plan.h"

#include <cmath>

#include "export/export_error.h"
#include "shell/numbers.h"

namespace qelvor::exporting {
namespace {

double RoundTenth(double x) { return std::round(x * 10.0) / 10.0; }

// The flow the log's leg fuel was computed with, as near as its tenths
// allow.
double DerivedFlow(const LoggedFlight& flight, double speed) {
  const LoggedLeg* longest = &flight.legs.front();
  for (const LoggedLeg& leg : flight.legs)
    if (leg.distance > longest->distance) longest = &leg;
  if (!(longest->distance > 0.0f))
    throw ExportError("the log's legs have no distance to work the fuel flow out from: give --flow");
  return RoundTenth(static_cast<double>(longest->fuel) * speed /
                    static_cast<double>(longest->distance));
}

// Leg 1's time less its time en route, rounded as the leg computation
// rounds it, in the same single precision, so a whole climb allowance
// comes out whole.
double ClimbMinutes(const LoggedLeg& first, float speed) {
  const float enRoute = std::floor(first.distance * 60.0f / speed + 0.5f);
  const double climb = static_cast<double>(first.time) - static_cast<double>(enRoute);
  return climb > 0 ? climb : 0;
}

}  // namespace

double CeilTenth(double x) { return std::ceil(x * 10.0 - 1e-6) / 10.0; }

double FloorTenth(double x) { return std::floor(x * 10.0 + 1e-6) / 10.0; }

double LoggedSpeed(const LoggedFlight& flight, bool* isGround) {
  float ground = 0;
  try {
    ground = numbers::NumericValue(flight.groundSpeedText);
  } catch (...) {
    ground = 0;  // a figure too large for a float is no speed the log was computed at
  }
  const bool useGround = ground > 0.0f;
  if (isGround) *isGround = useGround;
  return static_cast<double>(useGround ? ground : flight.trueAirspeed);
}

FuelPlan PlanFuel(const LoggedFlight& flight, const FuelRequest& request) {
  if (flight.legs.empty()) throw ExportError("the log holds no leg");
  FuelPlan plan;
  plan.speed = LoggedSpeed(flight, &plan.speedIsGround);
  if (!(plan.speed > 0))
    throw ExportError("the log holds no speed above 0, so its times and fuel cannot be read back");

  plan.flowDerived = !request.flow;
  plan.flow = request.flow ? *request.flow : DerivedFlow(flight, plan.speed);
  plan.tripFuel = RoundTenth(static_cast<double>(flight.legs.back().cumFuel));
  plan.climbMinutes = ClimbMinutes(flight.legs.front(), static_cast<float>(plan.speed));
  plan.climbFuel = CeilTenth(plan.climbMinutes * plan.flow / 60.0);

  if (request.reserveMinutes) {
    plan.rule = ReserveRule::Given;
    plan.reserveMinutes = *request.reserveMinutes;
  } else if (request.planIfr) {
    plan.rule = ReserveRule::Ifr;
    plan.reserveMinutes = 45;
  } else if (request.night) {
    plan.rule = ReserveRule::NightVfr;
    plan.reserveMinutes = 45;
  } else {
    plan.rule = ReserveRule::DayVfr;
    plan.reserveMinutes = 30;
  }
  plan.reserveFuel = CeilTenth(plan.reserveMinutes * plan.flow / 60.0);
  plan.minimumFuel = RoundTenth(plan.tripFuel + plan.climbFuel + plan.reserveFuel);

  if (request.usable) {
    plan.usable = *request.usable;
    plan.margin = *request.usable - plan.minimumFuel;
    plan.belowReserve = *request.usable < plan.minimumFuel;
    for (const LoggedLeg& leg : flight.legs)
      plan.remaining.push_back(*request.usable - plan.climbFuel -
                               RoundTenth(static_cast<double>(leg.cumFuel)));
  }
  return plan;
}

}  // namespace qelvor::exporting
