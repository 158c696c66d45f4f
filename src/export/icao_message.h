#pragma once
// The flight plan as the ICAO message filed with Flight Service: built from
// a saved flight log, the flight-plan defaults of PLAN.DAT and what the
// pilot gives on the command line. One item group a line, each after the
// first starting with "-", the whole in round brackets, then item 19 on a
// line of its own:
//
//   (FPL-N67890-VG
//   -PA28/L-S/C
//   -KORL1400
//   -N0120VFR DCT VRB DCT
//   -KPBI0112 KFPR
//   -DOF/261224 RMK/SIGHTSEEING)
//
//   E/0430 P/2 A/WHITE BLUE C/J SMITH
//
// An aerodrome is filed by its ICAO identifier only when it is an airport
// of the shipped database that has one: the airport facts file beside the
// state files lists its FAA identifier in that state with an ICAO id.
// Every other aerodrome (a field without one, a point the pilot saved) is
// ZZZZ, with DEP/, DEST/ or ALTN/ naming it and its position.

#include <optional>
#include <string>
#include <vector>

#include "export/icao_equipment.h"
#include "export/fuel_plan.h"
#include "export/route_export.h"
#include "flightplan/flight_plan_record.h"
#include "platform/clock.h"
#include "platform/files/dos_files.h"
#include "route/airport_facts.h"

namespace qelvor::exporting {

/// What the pilot gives for the message, as typed (case does not matter).
/// Empty means not given.
struct IcaoRequest {
  std::string time;       // estimated off-block time, UTC, HHMM (required)
  std::string date;       // date of flight, YYMMDD; empty: the next day --time comes
  std::string level;      // VFR, Annn (hundreds of feet) or Fnnn (flight level)
  std::string equipment;  // item 10, equipment "/" surveillance, as S/C (required)
  std::string pbn;        // PBN/ codes, as D2B2 (with R in item 10)
  std::string nav;        // NAV/ text
  std::string com;        // COM/ text
  std::string dat;        // DAT/ text
  std::string typeText;   // TYP/ text, for a type without a designator
  std::string wake;       // L, M, H or J; empty: L
  std::string alternate;  // an identifier or ICAO identifier of the database
  std::string endurance;  // HHMM; or from --usable
  std::string usable;     // usable fuel, gallons: the endurance at the flow
  std::string flow;       // gallons per hour with --usable; empty: the log's
  std::string pob;        // persons on board (required)
  std::string remarks;    // letters, digits and blanks
  std::string sur;        // SUR/: 260B, 282B, RSP180, RSP400
  std::string code;       // CODE/: the aircraft address, six hex digits
  std::string eet;        // EET/: points and elapsed times, "KZMA0045 MYNA0105"
  std::string adiz;       // a DVFR flight's ADIZ entry, POINT/HHMM (UTC)
  std::string alternate2;  // a second alternate aerodrome
  std::string alternateState;   // the state file of --alternate; empty: the destination's
  std::string alternate2State;  // the state file of --alternate2
  std::vector<std::string> changes;  // POINT/N0110A065: speed and level from a route point
  bool night = false;     // the reserve E/ is held to is the night one, 45 minutes
  // Item 19 beyond E/ and P/.
  std::string radio;      // R/: U, V, E
  std::string survival;   // S/: P, D, M, J
  std::string jackets;    // J/: L, F, U, V
  std::string dinghies;   // D/: number, capacity, C if covered, colour
  std::string sarRemarks;  // N/: other survival equipment, a tracking service
};

/// Everything the message is built from once the files are read.
struct IcaoFlight {
  FlightPlanRecord plan;  // the PLAN.DAT fields
  ExportRoute route;      // departure, the points flown over, destination
  float trueAirspeed = 0;  // kt, the log's
  float totalTime = 0;     // the log's total time, hours + minutes / 100
  LoggedFlight fuelLog;    // the log's legs, for the flow --usable is burnt at
  std::optional<ExportPoint> alternate;   // the database's point, when one is given
  std::optional<ExportPoint> alternate2;  // the second one
  /// The airport facts of the database; none: no aerodrome has an ICAO id.
  std::optional<AirportFactsTable> facts;
  DateTime nowUtc;  // the off-block time is checked against it
};

/// The message and the comment for standard error naming where the ICAO
/// identifiers come from.
struct IcaoFiling {
  std::string message;
  std::string note;    // "# ...", naming the facts' cycle and whether it is in force
  std::string notice;  // the route's CycleNotice
  std::vector<std::string> warnings;  // what a briefer would point out, one sentence each
};

/// A position in the 11-character form of the message, ddmmNdddmmW,
/// rounded to the nearest whole minute ("2758N08033W").
std::string IcaoPosition(double latNorth, double lonEast);

/// The message and, after a blank line, item 19; lines end with LF.
/// Throws ExportError with one sentence naming the rule a field or an
/// option breaks. What is filed but worth a second look (an endurance
/// under the legal reserve) goes to `warnings` when given.
std::string IcaoMessage(const IcaoFlight& flight, const IcaoRequest& request,
                        std::vector<std::string>* warnings = nullptr);

/// IcaoMessage for the saved log `logName`, with PLAN.DAT of the current
/// directory, positions (also the alternate's) from the database under
/// `dataPath`, its airport facts file, and `utc` for the date of flight.
/// Throws ExportError.
IcaoFiling IcaoDocument(DosFiles& files, const std::string& dataPath, const std::string& logName,
                        const IcaoRequest& request, const Clock& utc);

}  // namespace qelvor::exporting
