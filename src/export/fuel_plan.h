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

#include "route/route_tables.h"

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

/// The leg from the destination to the alternate airport (IFR).
struct AlternateLeg {
  std::string ident;
  double distance = 0;  // whole nautical miles
};

/// What the pilot asked for on the command line and what PLAN.DAT says.
struct FuelRequest {
  std::optional<double> flow;            // --flow, gallons per hour
  std::optional<double> reserveMinutes;  // --reserve
  bool night = false;                    // --night, or an arrival at night
  std::string nightBecause;              // why, when --night did not say so
  bool planIfr = false;                  // PLAN.DAT's type of flight is IFR
  std::optional<double> usable;          // --usable, gallons
  std::optional<AlternateLeg> alternate; // --alternate
  /// Each leg's ground speed in the forecast wind (knots), one per leg;
  /// empty: every leg at S as the log computed it.
  std::vector<double> groundSpeeds;
};

/// The most a figure of the command line may be: beyond them a figure is
/// a slip of the keyboard, not an aircraft.
inline constexpr double kMostFlow = 100;      // gallons per hour
inline constexpr double kMostUsable = 2000;   // gallons
inline constexpr double kMostReserve = 600;   // minutes

/// The derived flow is refused when the log's tenths of a gallon leave it
/// less certain than this fraction.
inline constexpr double kFlowTolerance = 0.05;

struct AlternateFuel {
  std::string ident;
  double distance = 0;  // nautical miles
  double speed = 0;     // knots
  double minutes = 0;   // whole minutes, halves up
  double fuel = 0;      // gallons, up to the tenth
};

struct FuelPlan {
  double speed = 0;            // S, knots
  bool speedIsGround = false;  // S is the recalculation's ground speed
  bool inWind = false;         // the legs at the forecast wind's ground speeds
  double flow = 0;             // gallons per hour: the flow of every figure
  bool flowDerived = false;    // worked out from the log, not given
  std::vector<double> legFuel; // gallons per leg, to the tenth, without the climb
  double tripFuel = 0;         // the legs' sum, without the climb
  double climbMinutes = 0;
  double climbFuel = 0;
  ReserveRule rule = ReserveRule::DayVfr;
  double reserveMinutes = 0;
  double reserveFuel = 0;
  double legalReserveMinutes = 30;   // what 14 CFR 91.151 or 91.167 asks
  bool reserveBelowLegal = false;    // a given reserve under the legal one
  std::string nightBecause;          // the night's reserve, and why, when --night did not ask for it
  bool ifr = false;                  // PLAN.DAT says IFR
  std::optional<AlternateFuel> alternate;
  bool alternateMissing = false;     // IFR without --alternate
  double minimumFuel = 0;  // trip + climb + alternate + reserve
  std::optional<double> usable;
  std::optional<double> margin;      // usable - minimum
  bool belowReserve = false;         // usable < minimum
  std::vector<double> remaining;     // usable - climb - fuel to the end of leg i; empty without usable
  /// The first leg (1-based) at whose end the fuel left is below zero: the
  /// tanks run dry on it. The climb is flown on leg 1.
  std::optional<int> exhaustedOnLeg;
};

/// The reserve the rules of flight ask beyond the destination, minutes: 30
/// by day under VFR (14 CFR 91.151), 45 at night (91.151) or under IFR
/// (91.167, beyond the alternate).
double LegalReserveMinutes(bool ifr, bool night);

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
/// Derived flow: the log's total fuel over its time en route (the total
/// distance / S), to the tenth. The log's leg fuel is distance / S x flow
/// to the tenth, so each leg's figure may be off by 0.05 gal; where those
/// together could put the flow more than kFlowTolerance off, ExportError
/// asks for the flow ("give the fuel flow with --flow").
///
/// Leg fuel: the log's own figures when the flow is derived and there is no
/// wind; otherwise distance / (ground speed or S) x flow to the tenth, as
/// the log rounds it. Climb: leg 1's time less its distance x 60 / S
/// rounded as the log rounds it, never below 0. The alternate leg is flown
/// at the last leg's ground speed (S without a wind). Climb, alternate and
/// reserve fuel are each rounded up to the tenth, so the minimum is their
/// sum with the trip and no part of it is understated.
FuelPlan PlanFuel(const LoggedFlight& flight, const FuelRequest& request);

/// The figures of legs 1 to LegCount(log) for the fuel arithmetic.
LoggedFlight LoggedFlightOf(const RouteTables& log);

/// "FUEL EXHAUSTED ON LEG 3", as the page and standard error say it.
std::string FuelExhaustedText(int leg);

/// A fuel figure as the fuel block and the message show it: gallons to the
/// tenth ("4.3"), never "-0.0".
std::string Gallons(double gallons);

}  // namespace qelvor::exporting
