#include "export/icao_message.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "export/route_loader.h"

namespace qelvor::exporting {
namespace {

const ExportPoint kOrl{"ORL", "FL", "ORLANDO EXEC", 28.545, -81.331667};
const ExportPoint kVrb{"VVRB", "FL", "VERO BEACH VORTAC", 27.6785, -80.4895};
const ExportPoint kPbi{"PBI", "FL", "PALM BEACH INTL", 26.683167, -80.095667};
// Valkaria: 27 57.72 N, 80 33.59 W in the database.
const ExportPoint kX59{"X59", "FL", "VALKARIA", 27.962, -80.559833};
const ExportPoint kAnc{"ANC", "AK", "TED STEVENS ANCHORAGE INTL", 61.174333, -149.998167};

// ORL over the VOR VRB to PBI, VFR, with an alternate: the message of the
// example, item by item.
IcaoFlight Flight() {
  IcaoFlight f;
  f.plan.flightRules = "VFR";
  f.plan.aircraftId = "N67890";
  f.plan.aircraftType = "PA28/A";
  f.route.name = "ORL-PBI";
  f.route.points = {kOrl, kVrb, kPbi};
  f.trueAirspeed = 120;
  f.totalTime = 1.12f;
  f.alternateCode = "KFPR";
  f.today = "261224";
  return f;
}

IcaoRequest Request() {
  IcaoRequest r;
  r.time = "1400";
  r.date = "261224";
  r.equipment = "S/C";
  r.remarks = "sightseeing";
  return r;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The message's lines, or the error's text as the only line.
std::vector<std::string> Outcome(const IcaoFlight& flight, const IcaoRequest& request) {
  try {
    return Lines(IcaoMessage(flight, request));
  } catch (const ExportError& e) {
    return {std::string("error: ") + e.what()};
  }
}

using Change = std::function<void(IcaoFlight&, IcaoRequest&)>;

struct Case {
  const char* what;
  Change change;
  std::size_t line;      // the message line to look at
  std::string expected;  // that line, or "error: ..." (a part of the message)
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IcaoFlight flight = Flight();
    IcaoRequest request = Request();
    c.change(flight, request);
    const std::vector<std::string> lines = Outcome(flight, request);
    if (c.expected.starts_with("error: ")) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_TRUE(lines[0].starts_with("error: ")) << lines[0];
      EXPECT_NE(lines[0].find(c.expected.substr(7)), std::string::npos) << lines[0];
      EXPECT_EQ(lines[0].find('\n'), std::string::npos);
    } else {
      ASSERT_GT(lines.size(), c.line) << (lines.empty() ? "" : lines[0]);
      EXPECT_EQ(lines[c.line], c.expected);
    }
  }
}

TEST(IcaoMessage, TheWholeMessage) {
  EXPECT_EQ(IcaoMessage(Flight(), Request()),
            "(FPL-N67890-VG\n"
            "-PA28/L-S/C\n"
            "-KORL1400\n"
            "-N0120VFR DCT VRB DCT\n"
            "-KPBI0112 KFPR\n"
            "-DOF/261224 RMK/SIGHTSEEING)\n");
}

TEST(IcaoMessage, AircraftIdentification) {
  auto id = [](const char* text) {
    return [text](IcaoFlight& f, IcaoRequest&) { f.plan.aircraftId = text; };
  };
  Check({
      {"as filed", id("N67890"), 0, "(FPL-N67890-VG"},
      {"blanks and dashes go", id(" N-678 90 "), 0, "(FPL-N67890-VG"},
      {"lower case", id("n12ab"), 0, "(FPL-N12AB-VG"},
      {"two characters", id("AB"), 0, "(FPL-AB-VG"},
      {"seven characters", id("N123456"), 0, "(FPL-N123456-VG"},
      {"one character", id("N"), 0, "error: has 1 letters and digits; the message takes 2 to 7"},
      {"eight characters", id("N1234567"), 0, "error: has 8 letters and digits"},
      {"a dot", id("N12.3"), 0, "error: \"N12.3\" (PLAN.DAT field 2) may hold only letters"},
      {"a slash", id("N12/3"), 0, "error: may hold only letters and digits"},
      {"none", id(" - "), 0, "error: PLAN.DAT holds no aircraft identification (field 2)"},
  });
}

TEST(IcaoMessage, FlightRules) {
  auto rules = [](const char* text, const char* level = "") {
    return [text, level](IcaoFlight& f, IcaoRequest& r) {
      f.plan.flightRules = text;
      r.level = level;
    };
  };
  Check({
      {"VFR", rules("VFR"), 0, "(FPL-N67890-VG"},
      {"lower case with blanks", rules(" vfr "), 0, "(FPL-N67890-VG"},
      {"DVFR flies under V rules", rules("DVFR"), 0, "(FPL-N67890-VG"},
      {"DVFR opens the remarks", rules("DVFR"), 5, "-DOF/261224 RMK/DVFR SIGHTSEEING)"},
      {"IFR", rules("IFR", "A080"), 0, "(FPL-N67890-IG"},
      {"IFR level", rules("IFR", "A080"), 3, "-N0120A080 DCT VRB DCT"},
      {"something else", rules("SVFR"), 0, "error: type of flight \"SVFR\" (PLAN.DAT field 1)"},
      {"empty", rules(""), 0, "error: is not VFR, IFR or DVFR"},
  });
  // DVFR without remarks of the pilot's own.
  IcaoFlight f = Flight();
  f.plan.flightRules = "DVFR";
  IcaoRequest r = Request();
  r.remarks = "";
  EXPECT_EQ(Lines(IcaoMessage(f, r))[5], "-DOF/261224 RMK/DVFR)");
}

TEST(IcaoMessage, TypeWakeAndEquipment) {
  auto type = [](const char* text) {
    return [text](IcaoFlight& f, IcaoRequest&) { f.plan.aircraftType = text; };
  };
  auto request = [](std::string IcaoRequest::*field, const char* text) {
    return [field, text](IcaoFlight&, IcaoRequest& r) { r.*field = text; };
  };
  Check({
      {"type before the slash", type("PA28/A"), 1, "-PA28/L-S/C"},
      {"type without a slash", type("c172"), 1, "-C172/L-S/C"},
      {"type with a dash", type("BE-36/G"), 1, "-BE36/L-S/C"},
      {"type too long", type("PA28R/A"), 1, "error: aircraft type \"PA28R/A\" (PLAN.DAT field 3)"},
      {"type odd characters", type("C.172"), 1, "error: at most 4 letters and digits"},
      {"no type", type("/A"), 1, "error: PLAN.DAT holds no aircraft type (field 3)"},
      {"wake given", request(&IcaoRequest::wake, "m"), 1, "-PA28/M-S/C"},
      {"wake unknown", request(&IcaoRequest::wake, "X"), 1, "error: L, M, H or J"},
      {"equipment in lower case", request(&IcaoRequest::equipment, "sdfgr/sb2"), 1,
       "-PA28/L-SDFGR/SB2"},
      {"equipment missing", request(&IcaoRequest::equipment, ""), 1,
       "error: --equipment is required: the equipment and surveillance codes, as --equipment S/C"},
      {"equipment without slash", request(&IcaoRequest::equipment, "SC"), 1,
       "error: --equipment \"SC\": letters and digits, one \"/\""},
      {"equipment two slashes", request(&IcaoRequest::equipment, "S/C/D"), 1, "error: one \"/\""},
      {"equipment with a dash", request(&IcaoRequest::equipment, "S-/C"), 1, "error: one \"/\""},
      {"equipment empty side", request(&IcaoRequest::equipment, "/C"), 1, "error: one \"/\""},
  });
}

TEST(IcaoMessage, DepartureTimeAndDate) {
  auto request = [](std::string IcaoRequest::*field, const char* text) {
    return [field, text](IcaoFlight&, IcaoRequest& r) { r.*field = text; };
  };
  Check({
      {"time", request(&IcaoRequest::time, "0005"), 2, "-KORL0005"},
      {"last minute", request(&IcaoRequest::time, "2359"), 2, "-KORL2359"},
      {"time missing", request(&IcaoRequest::time, ""), 2,
       "error: --time is required: the departure time in UTC, HHMM"},
      {"hour 24", request(&IcaoRequest::time, "2400"), 2, "error: --time \"2400\""},
      {"minute 60", request(&IcaoRequest::time, "1260"), 2, "error: --time \"1260\""},
      {"short time", request(&IcaoRequest::time, "930"), 2, "error: --time \"930\""},
      {"date given", request(&IcaoRequest::date, "270101"), 5, "-DOF/270101 RMK/SIGHTSEEING)"},
      {"date of today", request(&IcaoRequest::date, ""), 5, "-DOF/261224 RMK/SIGHTSEEING)"},
      {"leap day", request(&IcaoRequest::date, "280229"), 5, "-DOF/280229 RMK/SIGHTSEEING)"},
      {"no leap day", request(&IcaoRequest::date, "270229"), 5,
       "error: --date \"270229\": the date of flight is YYMMDD"},
      {"no such month", request(&IcaoRequest::date, "261324"), 5, "error: --date \"261324\""},
      {"no day", request(&IcaoRequest::date, "261200"), 5, "error: --date \"261200\""},
      {"long form", request(&IcaoRequest::date, "20261224"), 5, "error: --date \"20261224\""},
  });
}

TEST(IcaoMessage, SpeedAndLevel) {
  auto level = [](const char* rules, const char* text) {
    return [rules, text](IcaoFlight& f, IcaoRequest& r) {
      f.plan.flightRules = rules;
      r.level = text;
    };
  };
  auto speed = [](float kt) { return [kt](IcaoFlight& f, IcaoRequest&) { f.trueAirspeed = kt; }; };
  Check({
      {"VFR by default", level("VFR", ""), 3, "-N0120VFR DCT VRB DCT"},
      {"an altitude under V rules", level("VFR", "a055"), 3, "-N0120A055 DCT VRB DCT"},
      {"a flight level", level("IFR", "F085"), 3, "-N0120F085 DCT VRB DCT"},
      {"required under I rules", level("IFR", ""), 3,
       "error: --level is required under IFR: A055 for 5,500 ft, F085 for flight level 85"},
      {"VFR is no IFR level", level("IFR", "VFR"), 3, "error: --level is required under IFR"},
      {"two digits", level("VFR", "A55"), 3, "error: --level \"A55\""},
      {"another letter", level("VFR", "B055"), 3, "error: --level \"B055\""},
      {"FL form", level("VFR", "FL085"), 3, "error: --level \"FL085\""},
      {"speed rounded", speed(95.6f), 3, "-N0096VFR DCT VRB DCT"},
      {"four digits", speed(1200), 3, "-N1200VFR DCT VRB DCT"},
      {"no speed", speed(0), 3, "error: the flight log's true airspeed cannot be filed"},
      {"too fast", speed(10000), 3, "error: the flight log's true airspeed cannot be filed"},
  });
}

TEST(IcaoMessage, PositionsInTheElevenCharacterForm) {
  struct Position {
    double lat, lon;
    const char* text;
  };
  const Position kCases[] = {
      {27.962, -80.559833, "2758N08034W"},     // 57.72 and 33.59 minutes
      {28.545, -81.331667, "2833N08120W"},     // 32.7 and 19.9
      {-33.94, 151.17, "3356S15110E"},         // south and east
      {28.993333, -81.0, "2900N08100W"},       // 59.6 minutes carry into the degree
      {28.0 + 32.5 / 60, -(81.0 + 19.5 / 60), "2833N08120W"},  // half a minute rounds up
      {28.0 + 32.49 / 60, -(81.0 + 19.49 / 60), "2832N08119W"},
      {0.004, -0.004, "0000N00000E"},          // nearer the equator than half a minute
      {5.5, -5.05, "0530N00503W"},
  };
  for (const Position& c : kCases) EXPECT_EQ(IcaoPosition(c.lat, c.lon), c.text) << c.text;
}

TEST(IcaoMessage, RouteOfVorsAirportsAndFields) {
  auto route = [](std::vector<ExportPoint> points) {
    return [points](IcaoFlight& f, IcaoRequest&) { f.route.points = points; };
  };
  const ExportPoint tpa{"TPA", "FL", "TAMPA INTL", 27.975, -82.533333};
  const ExportPoint south{"SYD", "NS", "SYDNEY", -33.94, 151.17};
  Check({
      {"direct", route({kOrl, kPbi}), 3, "-N0120VFR DCT"},
      {"a VOR by its identifier", route({kOrl, kVrb, kPbi}), 3, "-N0120VFR DCT VRB DCT"},
      {"an airport on the way by its position", route({kOrl, tpa, kPbi}), 3,
       "-N0120VFR DCT 2759N08232W DCT"},
      {"a private field by its position", route({kOrl, kX59, kVrb, kPbi}), 3,
       "-N0120VFR DCT 2758N08034W DCT VRB DCT"},
      {"south and east", route({kOrl, south, kPbi}), 3, "-N0120VFR DCT 3356S15110E DCT"},
  });
}

TEST(IcaoMessage, AerodromesWithoutACodeAreZzzz) {
  auto route = [](std::vector<ExportPoint> points) {
    return [points](IcaoFlight& f, IcaoRequest&) { f.route.points = points; };
  };
  auto alternate = [](ExportPoint p) {
    return [p](IcaoFlight& f, IcaoRequest&) {
      f.alternateCode = "";
      f.alternatePoint = p;
    };
  };
  Check({
      {"departure", route({kX59, kPbi}), 2, "-ZZZZ1400"},
      {"departure in item 18", route({kX59, kPbi}), 5,
       "-DEP/X59 2758N08034W DOF/261224 RMK/SIGHTSEEING)"},
      {"destination", route({kOrl, kX59}), 4, "-ZZZZ0112 KFPR"},
      {"destination in item 18", route({kOrl, kX59}), 5,
       "-DEST/X59 2758N08034W DOF/261224 RMK/SIGHTSEEING)"},
      {"outside the contiguous states", route({kAnc, kX59}), 5,
       "-DEP/ANC 6110N15000W DEST/X59 2758N08034W DOF/261224 RMK/SIGHTSEEING)"},
      {"a looked-up alternate with a code", alternate(kOrl), 4, "-KPBI0112 KORL"},
      {"an alternate without one", alternate(kX59), 4, "-KPBI0112 ZZZZ"},
      {"its place in item 18", alternate(kX59), 5,
       "-DOF/261224 ALTN/X59 2758N08034W RMK/SIGHTSEEING)"},
      {"no alternate", [](IcaoFlight& f, IcaoRequest&) { f.alternateCode = ""; }, 4, "-KPBI0112"},
  });
}

TEST(IcaoMessage, ElapsedTimeFromTheLogsTotal) {
  auto total = [](float t) { return [t](IcaoFlight& f, IcaoRequest&) { f.totalTime = t; }; };
  Check({
      {"an hour and twelve", total(1.12f), 4, "-KPBI0112 KFPR"},
      {"minutes only", total(0.4f), 4, "-KPBI0040 KFPR"},
      {"sixty rounded minutes", total(0.6f), 4, "-KPBI0100 KFPR"},
      {"ten hours", total(10.05f), 4, "-KPBI1005 KFPR"},
      {"negative", total(-1), 4, "error: the flight log's total time cannot be filed"},
      {"a hundred hours", total(100), 4, "error: the flight log's total time cannot be filed"},
  });
}

TEST(IcaoMessage, RemarksAndSupplementaryItems) {
  auto request = [](std::string IcaoRequest::*field, const char* text) {
    return [field, text](IcaoFlight&, IcaoRequest& r) { r.*field = text; };
  };
  auto plan = [](const char* colour, const char* pilot) {
    return [colour, pilot](IcaoFlight& f, IcaoRequest&) {
      f.plan.aircraftColor = colour;
      f.plan.pilotName = pilot;
    };
  };
  auto all = [](IcaoFlight& f, IcaoRequest& r) {
    f.plan.aircraftColor = "white/blue";
    f.plan.pilotName = "J. O'Brien";
    r.endurance = "0430";
    r.pob = "2";
  };
  Check({
      {"remarks", request(&IcaoRequest::remarks, "photo  flight "), 5,
       "-DOF/261224 RMK/PHOTO  FLIGHT)"},
      {"no remarks", request(&IcaoRequest::remarks, ""), 5, "-DOF/261224)"},
      {"a dash in the remarks", request(&IcaoRequest::remarks, "a-b"), 5,
       "error: --remarks: \"-\" cannot stand in the message"},
      {"a bracket in the remarks", request(&IcaoRequest::remarks, "(x"), 5, "error: \"(\""},
      {"item 19 after a blank line", all, 6, ""},
      {"item 19", all, 7, "E/0430 P/2 A/WHITE BLUE C/J O BRIEN"},
      {"colour and pilot only", plan("RED", "ANN LEE"), 7, "A/RED C/ANN LEE"},
      {"persons only", request(&IcaoRequest::pob, "003"), 7, "P/3"},
      {"endurance out of form", request(&IcaoRequest::endurance, "0460"), 0,
       "error: --endurance \"0460\""},
      {"nobody on board", request(&IcaoRequest::pob, "0"), 0, "error: --pob \"0\""},
      {"too many", request(&IcaoRequest::pob, "1000"), 0, "error: --pob \"1000\""},
  });
  // Without anything for item 19 the message ends at its bracket.
  EXPECT_EQ(Lines(IcaoMessage(Flight(), Request())).size(), 6u);
}

}  // namespace
}  // namespace qelvor::exporting
