#pragma once
// Main-menu item 2: the winds aloft at five altitudes, the choice between
// the flight log's true courses and headings typed by hand, the true
// airspeed, then the computation and the table of wind_table.h.

#include "wind/wind_session.h"

namespace qelvor {

/// Sets the section key to SectionKey::WindEntry (a failure from here on
/// comes back to this screen) and asks the five winds; a direction outside
/// 0..360 shows the validation message and, after a key, asks all five
/// again. Then the course source question ("N" clears the log's legs for
/// up to nine typed headings), the true airspeed (Enter alone or 0 keeps
/// the one shown), the computation and the table with its key loop, whose
/// step is returned. A true airspeed of 0 with legs to compute throws
/// Failure 11, one the table cannot hold Failure 6; the log's airspeed is
/// then the one it had before.
WindStep WindCorrection(WindSession& session);

}  // namespace qelvor
