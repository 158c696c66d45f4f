#include "route/airport_lookup.h"

#include <stdexcept>

#include "platform/failure.h"
#include "platform/files/dos_names.h"
#include "route/airport_facts.h"

namespace qelvor {
std::optional<LocatedAirport> FindAirport(const DosFiles& files, const std::string& dataPath,
                                          const std::string& ident, const std::string& state) {
  const std::string id = ToUpperDos(ident);
  const std::string st = ToUpperDos(state);
  if (auto record = FindWaypoint(files, dataPath, id, st)) return LocatedAirport{st, *record};
  // An ICAO identifier names one airport in the whole country.
  const std::optional<AirportFactsTable> facts =
      ReadAirportFactsIfReadable(files, dataPath, [&id](std::string_view, std::string_view icao, std::string_view) {
        return !icao.empty() && ToUpperDos(std::string(icao)) == id;
      });
  if (!facts) return std::nullopt;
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
  const std::string id = ToUpperDos(ident);
  const std::optional<AirportFactsTable> facts =
      ReadAirportFactsIfReadable(files, dataPath, [&id](std::string_view faa, std::string_view, std::string_view) {
        return ToUpperDos(std::string(faa)) == id;
      });
  if (!facts) return states;
  for (const AirportFacts& airport : facts->airports)
    if (ToUpperDos(airport.faaId) == id && ToUpperDos(airport.state) != ToUpperDos(state))
      states.push_back(ToUpperDos(airport.state));
  return states;
}

}  // namespace qelvor
