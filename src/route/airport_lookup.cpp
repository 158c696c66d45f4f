#include "route/airport_lookup.h"

#include <stdexcept>

#include "platform/failure.h"
#include "platform/files/dos_names.h"
#include "route/airport_facts.h"

namespace qelvor {
namespace {

// The facts beside the database, or none: a look-up never fails for want
// of them, it only stops at the state file.
std::optional<AirportFactsTable> FactsOf(const DosFiles& files, const std::string& dataPath) {
  try {
    return ReadAirportFacts(files, dataPath);
  } catch (const Failure&) {
  } catch (const std::runtime_error&) {
  }
  return std::nullopt;
}

}  // namespace

std::optional<LocatedAirport> FindAirport(const DosFiles& files, const std::string& dataPath,
                                          const std::string& ident, const std::string& state) {
  const std::string id = ToUpperDos(ident);
  const std::string st = ToUpperDos(state);
  if (auto record = FindWaypoint(files, dataPath, id, st)) return LocatedAirport{st, *record};
  const std::optional<AirportFactsTable> facts = FactsOf(files, dataPath);
  if (!facts) return std::nullopt;
  // An ICAO identifier names one airport in the whole country.
  for (const AirportFacts& airport : facts->airports) {
    if (airport.icaoId.empty() || ToUpperDos(airport.icaoId) != id) continue;
    const std::string home = ToUpperDos(airport.state);
    if (auto record = FindWaypoint(files, dataPath, airport.faaId, home))
      return LocatedAirport{home, *record};
  }
  return std::nullopt;
}

std::vector<std::string> OtherStatesWithAirport(const DosFiles& files, const std::string& dataPath,
                                                const std::string& ident, const std::string& state) {
  std::vector<std::string> states;
  const std::optional<AirportFactsTable> facts = FactsOf(files, dataPath);
  if (!facts) return states;
  const std::string id = ToUpperDos(ident);
  for (const AirportFacts& airport : facts->airports)
    if (ToUpperDos(airport.faaId) == id && ToUpperDos(airport.state) != ToUpperDos(state))
      states.push_back(ToUpperDos(airport.state));
  return states;
}

}  // namespace qelvor
