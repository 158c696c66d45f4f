#pragma once
// Shared by the wind-correction screen tests: the winds of the worked
// examples typed band by band, and the lines the table shows for them.

#include <string>
#include <utility>
#include <vector>

#include "route/flight_log_fixture.h"
#include "wind/wind_tables.h"

namespace qelvor::testing {

using Wind = std::pair<const char*, const char*>;  // direction, speed as typed

// Surface 270/20, calm at 3,000, the head wind 242/20 at 6,000 (the worked
// examples of the table), and two more.
inline const std::vector<Wind> kWorkedWinds = {
    {"270", "20"}, {"0", "0"}, {"242", "20"}, {"90", "30"}, {"180", "150"}};

inline void TypeWinds(ScriptedConsole& console, const std::vector<Wind>& winds = kWorkedWinds) {
  for (const auto& [direction, speed] : winds) console.Line(direction).Line(speed);
}

inline const std::string kLegRule =
    "  | - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - |";
inline const std::string kBandHeadings =
    "     TRUE COURSE       SURFACE     3,000      6,000      9,000      12,000";
inline const std::string kWorkedWindsLine =
    Cols({{1, "   WIND HDG/VELOCITY > 270/ 20"}, {35, "  0/  0"}, {46, "242/ 20"},
          {57, " 90/ 30"}, {69, "180/150"}});

// The worked example's leg (72 nm at 242, TAS 120, variation 3) under
// kWorkedWinds: 090/30 gives 235 / 238 / 146 / 30 (hand calculation of the
// listed steps), 180/150 has no solution.
inline const std::vector<std::string> kWorkedLeg = {
    Cols({{6, "ORL TO TPA"}, {24, " 42 ETE"}, {36, " 36 ETE"}, {47, " 43 ETE"}, {58, " 30 ETE"},
          {69, "*** ETE"}}),
    Cols({{6, "TAS   120"}, {24, "102 GS"}, {36, "120 GS"}, {47, "100 GS"}, {58, "146 GS"},
          {69, "*** GS"}}),
    Cols({{6, "CRS   242"}, {24, "246 TH"}, {36, "242 TH"}, {47, "242 TH"}, {58, "235 TH"},
          {69, "*** TH"}}),
    Cols({{6, "DIST  72 "}, {24, "249 MH"}, {36, "245 MH"}, {47, "245 MH"}, {58, "238 MH"},
          {69, "*** MH"}}),
    kLegRule};

// The body: the lines before the legs, the legs, the lines after them.
inline std::vector<std::string> WindBody(const std::string& windsLine,
                                         const std::vector<std::string>& legLines) {
  std::vector<std::string> lines = {"", "", kBandHeadings, kDoubleRule, windsLine,
                                    kSingleRule};
  lines.insert(lines.end(), legLines.begin(), legLines.end());
  for (const std::string& line : {kDoubleRule, kWarning, std::string()}) lines.push_back(line);
  return lines;
}

inline const std::string kWindPrinterHeading =
    "\r\n\r\n\x1bx1\r\n\x0e     WIND CORRECTION/GROUND SPEED       \r\n\x1bx0\r\n";

inline const std::string kEnterOrHardcopy = " Press <ENTER> for MAIN MENU or <P> for HARDCOPY";
inline const std::string kRecalculateOffer =
    " To Recalculate FLIGHT LOG Based on Groundspeed Type <R>";

inline std::string Padded(std::string line) {
  line.resize(80, ' ');
  return line;
}

}  // namespace qelvor::testing
