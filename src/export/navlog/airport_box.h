#pragma once
// What a pilot looks up about the departure, the destination and the
// alternate before the flight, in one box each: the field's elevation and
// pattern altitude, every runway, and the frequencies called in the order
// they are called, the primary of each first.

#include <string>
#include <vector>

#include "route/airport_facts.h"

namespace qelvor::exporting {

enum class AirportRole { Departure, Destination, Alternate };

struct AirportBox {
  std::string role;   // "DEPARTURE", "DESTINATION", "ALTERNATE"
  std::string title;  // "ORL  KORL"
  std::vector<std::string> lines;
};

/// The box of an airport of the route. Leaving: ATIS (or AWOS/ASOS),
/// clearance delivery, ground, tower or CTAF, UNICOM, departure control
/// (else approach). Arriving: ATIS, approach (else departure), tower or
/// CTAF, UNICOM, ground. `facts` nullptr: an airport the facts file does
/// not hold.
AirportBox BoxOf(AirportRole role, const std::string& ident, const AirportFacts* facts);

/// The one frequency of an airport for a row of the table: the tower where
/// there is one, else the CTAF (else UNICOM), with the ATIS on a second
/// line.
std::string CallFrequencies(const AirportFacts& facts);

}  // namespace qelvor::exporting
