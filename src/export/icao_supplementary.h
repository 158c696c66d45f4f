#pragma once
// Item 19 of the ICAO flight plan, the supplementary information kept for
// search and rescue, in the order Doc 4444 Appendix 2 gives it:
//
//   E/0430 P/2 R/VE S/M J/LF D/1 4 C ORANGE A/WHITE BLUE N/SPOT TRACKER C/J SMITH
//
// E/ endurance, P/ persons on board, R/ emergency radio (U UHF 243.0 MHz,
// V VHF 121.5 MHz, E an ELT), S/ survival equipment (P polar, D desert,
// M maritime, J jungle), J/ life jackets (L light, F fluorescein, U UHF
// radio, V VHF radio), D/ dinghies (number, total capacity in persons, C
// when covered, colour), A/ colour and markings, N/ remarks, C/ pilot in
// command.

#include <string>
#include <vector>

#include "export/fuel_plan.h"
#include "flightplan/flight_plan_record.h"

namespace qelvor::exporting {

struct IcaoRequest;

/// Item 19 from the request, the log's legs (for the flow --usable is
/// burnt at) and PLAN.DAT. `eetMinutes` is the message's total EET. Throws
/// ExportError for an entry out of form, an endurance of nothing or
/// shorter than the flight, or no pilot in command; an endurance within
/// the legal reserve beyond the EET (LegalReserveMinutes) is filed with a
/// sentence in `warnings`.
std::string IcaoSupplementary(const IcaoRequest& request, const LoggedFlight& log,
                              const FlightPlanRecord& plan, long eetMinutes, bool ifr,
                              std::vector<std::string>* warnings);

}  // namespace qelvor::exporting
