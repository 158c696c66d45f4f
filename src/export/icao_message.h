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
//   A/WHITE BLUE C/J SMITH

#include <optional>
#include <string>

#include "export/route_export.h"
#include "flightplan/flight_plan_record.h"
#include "platform/dos_files.h"

namespace qelvor::exporting {

/// What the pilot gives for the message, as typed (case does not matter).
/// Empty means not given.
struct IcaoRequest {
  std::string time;       // estimated off-block time, UTC, HHMM (required)
  std::string date;       // date of flight, YYMMDD; empty: today in UTC
  std::string level;      // VFR, Annn (hundreds of feet) or Fnnn (flight level)
  std::string equipment;  // item 10, equipment "/" surveillance, as S/C (required)
  std::string wake;       // L, M, H or J; empty: L
  std::string alternate;  // a four-letter ICAO code, or an identifier of the database
  std::string endurance;  // HHMM
  std::string pob;        // persons on board
  std::string remarks;    // letters, digits and blanks
};

/// Everything the message is built from once the files are read.
struct IcaoFlight {
  FlightPlanRecord plan;  // the PLAN.DAT fields
  ExportRoute route;      // departure, the points flown over, destination
  float trueAirspeed = 0;  // kt, the log's
  float totalTime = 0;     // the log's total time, hours + minutes / 100
  /// The alternate as given when it is a four-letter ICAO code, else the
  /// database's point; neither when none is given.
  std::string alternateCode;
  std::optional<ExportPoint> alternatePoint;
  std::string today;  // YYMMDD, UTC, for a request without a date
};

/// A position in the 11-character form of the message, ddmmNdddmmW,
/// rounded to the nearest whole minute ("2758N08033W").
std::string IcaoPosition(double latNorth, double lonEast);

/// The message and, after a blank line, item 19 when it holds anything;
/// lines end with LF. Throws ExportError with one sentence naming the rule
/// a field or an option breaks.
std::string IcaoMessage(const IcaoFlight& flight, const IcaoRequest& request);

/// IcaoMessage for the saved log `logName`, with PLAN.DAT of the current
/// directory and positions (also the alternate's) from the database under
/// `dataPath`. Throws ExportError.
std::string IcaoDocument(DosFiles& files, const std::string& dataPath,
                         const std::string& logName, const IcaoRequest& request);

}  // namespace qelvor::exporting
