#pragma once
// The frequencies of an airport a pilot can call, from the rows of the
// FAA's frequency table (FRQ.csv): each use the FAA names (LCL/P the
// tower's primary, GND/S a secondary ground, APCH/P DEP/P, CTAF, ATIS ...)
// sorted into the facts' fields, the primary first.
//
// Bands, in kHz so that the edges compare exactly:
//   118000-136975  the VHF communication band: what a pilot transmits on
//   108000-117950  the NAV band: receive only (a tower or ATIS heard on a
//                  VOR's frequency)
//   above 137000   military UHF, never kept

#include <string>
#include <string_view>
#include <vector>

#include "route/airport_facts.h"

namespace qelvor::data {

class AirportFrequencies {
 public:
  /// One row of the table: its MHz, FREQ_USE ("LCL/P", "APCH/P DEP/P IC",
  /// "CVG ASOS") and SECTORIZATION ("090-269"; often empty).
  void Add(double megahertz, std::string_view use, std::string_view sector);

  /// The facts' frequency fields (ctaf, unicom, tower, ground, clearance,
  /// approach and departure with the primary's sector, atis and atisNav):
  /// each a blank-separated list, primaries first, then uses without a
  /// mark, then secondaries, each in the table's order, no frequency twice.
  /// An ATIS, else a D-ATIS, else an AWOS, else an ASOS: the first of these
  /// with a communication-band frequency gives atis, and its NAV-band ones
  /// atisNav; one heard only on the NAV band gives atisNav alone.
  void FillFacts(AirportFacts& facts) const;

 private:
  struct Heard {
    int rank = 1;  // 0 primary (/P), 1 unmarked, 2 secondary (/S)
    std::string text;
    std::string sector;
  };
  using List = std::vector<Heard>;
  static constexpr int kBroadcastKinds = 4;  // ATIS, D-ATIS, AWOS, ASOS
  List ctaf_, unicom_, tower_, ground_, clearance_, approach_, departure_;
  List broadcast_[kBroadcastKinds], broadcastNav_[kBroadcastKinds];
};

}  // namespace qelvor::data
