#pragma once
// The fuel a flight needs by the rules: the trip as the log computed it,
// the climb allowance the log carries in leg 1's time, and the reserve the
// rules of flight ask for, against the usable fuel aboard.
//
// Notation: S the speed the log's times and fuel were computed at (knots);
// flow in gallons per hour; fuel in gallons; times in minutes. Every fuel
// figure the block shows is a whole number of tenths.

#include <optional>
#include <string>
#include <vector>

namespace qelvor::exporting {

/// What the fuel arithmetic reads from a saved log.
struct LoggedLeg {
  float distance = 0;  // legDistance, whole nautical miles
  float time = 0;      // legTime, minutes; leg 1 holds the climb allowance too
  float fuel = 0;      // legFuel, gallons to the tenth
  float cumFuel = 0;   // cumFuel, gallons to the tenth
};

struct LoggedFlight {
  std::vector<LoggedLeg> legs;  // in flying order, at least one
  float trueAirspeed = 0;       // field 16
  std::string groundSpeedText;  // field 17: "?" or the recalculation's speed
};

enum class ReserveRule {
  DayVfr,    // 30 minutes
  NightVfr,  // 45 minutes
  Ifr,       // 45 minutes
  Given,     // the pilot's own figure
};

/// What the pilot asked for on the command line and what PLAN.DAT says.
struct FuelRequest {
  std::optional<double> flow;            // --flow, gallons per hour
  std::optional<double> reserveMinutes;  // --reserve
  bool night = false;                    // --night
  bool planIfr = false;                  // PLAN.DAT's type of flight is IFR
  std::optional<double> usable;          // --usable, gallons
};

struct FuelPlan {
  double speed = 0;            // S, knots
  bool speedIsGround = false;  // S is the recalculation's ground speed
  double flow = 0;             // gallons per hour
  bool flowDerived = false;    // worked out from the log, not given
  double tripFuel = 0;         // the log's total, without the climb
  double climbMinutes = 0;
  double climbFuel = 0;
  ReserveRule rule = ReserveRule::DayVfr;
  double reserveMinutes = 0;
  double reserveFuel = 0;
  double minimumFuel = 0;  // trip + climb + reserve
  std::optional<double> usable;
  std::optional<double> margin;      // usable - minimum
  bool belowReserve = false;         // usable < minimum
  std::vector<double> remaining;     // usable - climb - fuel to the end of leg i; empty without usable
};

/// x rounded up to the next tenth; a value a hair above a tenth through
/// binary arithmetic (4.2000000001) stays that tenth.
double CeilTenth(double x);

/// x rounded down to the tenth, the same way: how a margin or the fuel
/// left is shown, never more than there is.
double FloorTenth(double x);

/// The speed the log's times were computed at: the ground speed of field
/// 17 when it holds one (above 0), else the true airspeed.
double LoggedSpeed(const LoggedFlight& flight, bool* isGround = nullptr);

/// The fuel plan of a flight. Throws ExportError when the log holds no
/// positive speed, or when the flow is to be derived and no leg has a
/// distance to derive it from.
///
/// Derived flow: the longest leg's fuel x S / its distance, to the tenth
/// (the log's leg fuel is distance / S x flow to the tenth, so the longest
/// leg gives the closest figure). Climb: leg 1's time less its distance x
/// 60 / S rounded as the log rounds it, never below 0. Climb and reserve
/// fuel are each rounded up to the tenth, so the minimum is their sum with
/// the trip and no part of it is understated.
FuelPlan PlanFuel(const LoggedFlight& flight, const FuelRequest& request);

}  // namespace qelvor::exporting
