#pragma once
// Item 10 of the ICAO flight-plan message, the equipment and surveillance
// codes, checked against the codes ICAO Doc 4444 Appendix 2 defines, with
// the item 18 entries some of them call for (PBN/ for R, NAV/, COM/ or DAT/
// for Z, SUR/ for ADS-B), and the rules the AIM's Appendix 4 adds for item
// 10b: one transponder code, one level of each ADS-B kind.

#include <string>

namespace qelvor::exporting {

struct IcaoEquipment {
  std::string item10;  // "SDGR/S", upper case
  std::string pbn;     // PBN/ codes, "D2B2"; empty without R
  std::string nav, com, dat;
  std::string sur;     // SUR/ codes, "260B"; blank-separated
};

/// Item 10 as `equipment` ("sdgr/s") with the PBN codes ("D2 B2"), the
/// NAV/, COM/ and DAT/ texts and the SUR/ codes ("260B") as given. Throws
/// ExportError with the rule a code breaks or the entry it calls for.
IcaoEquipment CheckedEquipment(const std::string& equipment, const std::string& pbn,
                               const std::string& nav, const std::string& com,
                               const std::string& dat, const std::string& sur = "");

}  // namespace qelvor::exporting
