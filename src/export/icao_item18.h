#pragma once
// Item 18 entries the FAA asks for beyond the equipment's: CODE/ (the
// aircraft address), EET/ (elapsed times to boundary points) and, for a
// DVFR flight, the ADIZ entry point and time in RMK/.

#include <string>

namespace qelvor::exporting {

/// CODE/: six hexadecimal digits, upper case ("A1B2C3"). Throws
/// ExportError.
std::string IcaoAircraftAddress(const std::string& option);

/// EET/: blank-separated entries, each a point (2 to 5 letters and digits
/// beginning with a letter, as a FIR's KZMA or a fix; or a position
/// ddmmNdddmmW or ddNdddW) followed by the elapsed time from take-off,
/// HHMM, no later than the flight's own EET of `eetMinutes`. Upper case,
/// single blanks. Throws ExportError.
std::string IcaoElapsedTimes(const std::string& option, long eetMinutes);

/// The ADIZ entry of a DVFR flight, POINT/HHMM: a point as EET/ takes it
/// and the estimated UTC time of penetration, which falls between the
/// off-block time and its arrival (`offBlockMinutes` of the day,
/// `eetMinutes` later, over midnight as it goes). Gives the remark
/// "ADIZ POINT HHMM". Throws ExportError.
std::string IcaoAdizEntry(const std::string& option, long offBlockMinutes, long eetMinutes);

}  // namespace qelvor::exporting
