#include "export/fuel_plan.h"

#include <cmath>
#include <cstdio>

#include "export/export_error.h"
#include "platform/failure.h"
#include "route/leg_computation.h"
#include "shell/numbers.h"

namespace qelvor::exporting {
namespace {

double RoundTenth(double x) { return std::round(x * 10.0) / 10.0; }

// The log's total fuel over its time en route, when the log's tenths
// give it closely enough.
double DerivedFlow(const LoggedFlight& flight, double speed) {
  double distance = 0;
  int rounded = 0;  // legs whose fuel is a rounded figure
  for (const LoggedLeg& leg : flight.legs) {
    distance += static_cast<double>(leg.distance);
    if (leg.distance > 0.0f) ++rounded;
  }
  const double fuel = RoundTenth(static_cast<double>(flight.legs.back().cumFuel));
  if (!(distance > 0))
    throw ExportError("the log's legs have no distance to work the fuel flow out from: "
                      "give the fuel flow with --flow");
  if (!(fuel > 0) || 0.05 * rounded / fuel > kFlowTolerance)
    throw ExportError("the log's fuel, in tenths of a gallon, is too little to work the flow out "
                      "from within 5 %: give the fuel flow with --flow");
  return RoundTenth(fuel * speed / distance);
}

// Leg 1's time less its time en route, by the leg computation's own rule,
// so a whole climb allowance comes out whole. The speed is above 0 here; a
// time en route beyond the float range is longer than any leg 1 the log
// can hold, so it leaves no climb.
double ClimbMinutes(const LoggedLeg& first, float speed) {
  float enRoute = 0;
  try {
    enRoute = EnRouteMinutes(first.distance, speed);
  } catch (const Failure&) {
    return 0;
  }
  const double climb = static_cast<double>(first.time) - static_cast<double>(enRoute);
  return climb > 0 ? climb : 0;
}

}  // namespace

double LegalReserveMinutes(bool ifr, bool night) { return ifr || night ? 45 : 30; }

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
  plan.inWind = !request.groundSpeeds.empty();
  if (plan.inWind && request.groundSpeeds.size() != flight.legs.size())
    throw ExportError("the wind gives no ground speed for every leg");
  // The log's own figures stand while they are at the flow and speed used;
  // else every leg at the flow of the plan, rounded as the log rounds.
  const bool logFigures = plan.flowDerived && !plan.inWind;
  for (std::size_t i = 0; i < flight.legs.size(); ++i) {
    const double distance = static_cast<double>(flight.legs[i].distance);
    const double speed = plan.inWind ? request.groundSpeeds[i] : plan.speed;
    if (!(speed > 0)) throw ExportError("leg " + std::to_string(i + 1) + " has no ground speed above 0");
    plan.legFuel.push_back(logFigures ? RoundTenth(static_cast<double>(flight.legs[i].fuel))
                                      : RoundTenth(distance / speed * plan.flow));
  }
  double sum = 0;
  for (double f : plan.legFuel) sum = RoundTenth(sum + f);
  plan.tripFuel = logFigures ? RoundTenth(static_cast<double>(flight.legs.back().cumFuel)) : sum;
  plan.climbMinutes = ClimbMinutes(flight.legs.front(), static_cast<float>(plan.speed));
  plan.climbFuel = CeilTenth(plan.climbMinutes * plan.flow / 60.0);

  if (request.alternate) {
    AlternateFuel alternate;
    alternate.ident = request.alternate->ident;
    alternate.distance = request.alternate->distance;
    alternate.speed = plan.inWind ? request.groundSpeeds.back() : plan.speed;
    alternate.minutes = std::floor(alternate.distance * 60.0 / alternate.speed + 0.5);
    alternate.fuel = CeilTenth(alternate.distance / alternate.speed * plan.flow);
    plan.alternate = alternate;
  }
  plan.ifr = request.planIfr;
  plan.alternateMissing = request.planIfr && !request.alternate;
  plan.legalReserveMinutes = LegalReserveMinutes(request.planIfr, request.night);
  if (request.night && !request.planIfr) plan.nightBecause = request.nightBecause;

  if (request.reserveMinutes) {
    plan.rule = ReserveRule::Given;
    plan.reserveMinutes = *request.reserveMinutes;
  } else {
    plan.rule = request.planIfr ? ReserveRule::Ifr
                : request.night ? ReserveRule::NightVfr
                                : ReserveRule::DayVfr;
    plan.reserveMinutes = plan.legalReserveMinutes;
  }
  plan.reserveBelowLegal = plan.reserveMinutes < plan.legalReserveMinutes;
  plan.reserveFuel = CeilTenth(plan.reserveMinutes * plan.flow / 60.0);
  plan.minimumFuel = RoundTenth(plan.tripFuel + plan.climbFuel + plan.reserveFuel +
                                (plan.alternate ? plan.alternate->fuel : 0.0));

  if (request.usable) {
    plan.usable = *request.usable;
    plan.margin = *request.usable - plan.minimumFuel;
    plan.belowReserve = *request.usable < plan.minimumFuel;
    double used = plan.climbFuel;
    for (double f : plan.legFuel) {
      used = RoundTenth(used + f);
      plan.remaining.push_back(*request.usable - used);
      // Below zero by the figures shown: a tenth short is short.
      if (!plan.exhaustedOnLeg && FloorTenth(plan.remaining.back()) < 0)
        plan.exhaustedOnLeg = static_cast<int>(plan.remaining.size());
    }
  }
  return plan;
}

std::string FuelExhaustedText(int leg) { return "FUEL EXHAUSTED ON LEG " + std::to_string(leg); }

std::string Gallons(double gallons) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", gallons);
  std::string s = text;
  return s == "-0.0" ? "0.0" : s;
}

LoggedFlight LoggedFlightOf(const RouteTables& log) {
  LoggedFlight flight;
  for (int leg = 1; leg <= LegCount(log); ++leg) {
    const std::size_t i = static_cast<std::size_t>(leg);
    flight.legs.push_back({log.legDistance[i], log.legTime[i], log.legFuel[i], log.cumFuel[i]});
  }
  flight.trueAirspeed = log.logTrueAirspeed;
  flight.groundSpeedText = log.groundSpeedText;
  return flight;
}

}  // namespace qelvor::exporting
