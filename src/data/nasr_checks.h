#pragma once
// The values of a NASR download that no real record can hold: a position
// off the globe, a number that is none (NaN, infinity), an elevation no
// field has, a frequency outside its band, an effective date the calendar
// lacks. One such value means the download is damaged, so the whole of it
// is refused before anything is built from it.

#include <optional>
#include <string_view>

#include "data/nasr_database.h"

namespace qelvor::data {

/// Elevations a landing facility or navaid may have, in feet MSL: below
/// the lowest field (the Dead Sea shore is -1,410 ft) and above the
/// highest mountain, none is real.
inline constexpr double kLowestElevationFt = -1500;
inline constexpr double kHighestElevationFt = 30000;

/// The band of a VOR, MHz.
inline constexpr double kLowestVorMhz = 108.0;
inline constexpr double kHighestVorMhz = 117.95;

/// FRQ.csv gives HF and NDB frequencies in kHz, the rest in MHz: every
/// real one is above 0 and at most the top of HF, 30,000 kHz.
inline constexpr double kHighestFrqValue = 30000;

/// A number field of a table as the FAA writes it ("28.5454625",
/// "+112.8", "-81.3"); nullopt for an empty text or one that is no
/// number. "nan" and "inf" are read as they are, for the checks to refuse.
std::optional<double> NasrNumber(std::string_view text);

/// Throws std::runtime_error, one line naming the table, the row, the
/// row's identifier, the column and the value, for the first impossible
/// value of any row of the tables: "APT_BASE.csv row 2 (ORL): LAT_DECIMAL
/// 123.45 is beyond 90 degrees". Texts that are no number are left to the
/// build, which refuses them where it needs the value.
void CheckNasrValues(const NasrTables& tables);

}  // namespace qelvor::data
