#include "export/icao_message.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "export/export_command_fixture.h"
#include "export/route_loader.h"
#include "support/program_run.h"

namespace qelvor::exporting {
namespace {

const ExportPoint kOrl{"ORL", "FL", "ORLANDO EXEC", 28.545, -81.331667};
const ExportPoint kVrb{"VVRB", "FL", "VERO BEACH VORTAC", 27.6785, -80.4895};
const ExportPoint kPbi{"PBI", "FL", "PALM BEACH INTL", 26.683167, -80.095667};
const ExportPoint kFpr{"FPR", "FL", "TREASURE COAST INTL", 27.4975, -80.3725};
// Valkaria: 27 57.72 N, 80 33.59 W in the database.
const ExportPoint kX59{"X59", "FL", "VALKARIA", 27.962, -80.559833};
const ExportPoint kAnc{"ANC", "AK", "TED STEVENS ANCHORAGE INTL", 61.179, -149.9925};
const ExportPoint kFai{"FAI", "AK", "FAIRBANKS INTL", 64.815167, -147.856};
const ExportPoint kTeb{"TEB", "NJ", "TETERBORO", 40.850167, -74.060833};
const ExportPoint k2nj5{"2NJ5", "NJ", "SANDUFF FARMS LANDING FLD", 40.652, -75.186};
// A point the pilot saved by hand, and one saved under the name of an
// airport of another state.
const ExportPoint kQqx{"QQX", "NJ", "FARM STRIP", 40.5, -74.5};
const ExportPoint kOrlInGa{"ORL", "GA", "ORCHARD LANDING", 32.0, -83.0};

// The facts of ANC, FAI, FPR, MLB, ORL, PBI, TEB with their ICAO ids, X59
// and 2NJ5 without.
AirportFactsTable Facts() {
  return ParseAirportFacts(
      testing::ReadHostFile(testing::SourcePath("tests/fixtures/icao/FACTS.TXT")));
}

// ORL over the VOR VRB to PBI, VFR, with an alternate: the message of the
// example, item by item. One leg of 60 NM in 30 minutes on 5 gallons at
// 120 kt: a flow of 10 gal/h however it is worked out.
IcaoFlight Flight() {
  IcaoFlight f;
  f.plan.flightRules = "VFR";
  f.plan.aircraftId = "N67890";
  f.plan.aircraftType = "PA28/A";
  f.plan.pilotName = "J Smith";
  f.route.name = "ORL-PBI";
  f.route.points = {kOrl, kVrb, kPbi};
  f.trueAirspeed = 120;
  f.totalTime = 1.12f;
  f.fuelLog.legs = {{60, 30, 5.0f, 5.0f}};
  f.fuelLog.trueAirspeed = 120;
  f.fuelLog.groundSpeedText = "?";
  f.alternate = kFpr;
  f.facts = Facts();
  f.nowUtc = DateTime{2026, 12, 24, 10, 0, 0};
  return f;
}

IcaoRequest Request() {
  IcaoRequest r;
  r.time = "1400";
  r.date = "261224";
  r.equipment = "S/C";
  r.remarks = "sightseeing";
  r.endurance = "0430";
  r.pob = "2";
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

// Sets one text of the request.
Change Set(std::string IcaoRequest::*field, std::string text) {
  return [field, text](IcaoFlight&, IcaoRequest& r) { r.*field = text; };
}

TEST(IcaoMessage, TheWholeMessage) {
  EXPECT_EQ(IcaoMessage(Flight(), Request()),
            "(FPL-N67890-VG\n"
            "-PA28/L-S/C\n"
            "-KORL1400\n"
            "-N0120VFR DCT VRB DCT\n"
            "-KPBI0112 KFPR\n"
            "-DOF/261224 RMK/SIGHTSEEING)\n"
            "\n"
            "E/0430 P/2 C/J SMITH\n");
}

// Item 7, Doc 4444 Appendix 2 and AIM 5-1-9: a letter followed by 1 to 6
// letters and digits.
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
      {"a digit first", id("12345"), 0,
       "error: \"12345\" (PLAN.DAT field 2) must begin with a letter followed by 1 to 6"},
      {"a dot", id("N12.3"), 0, "error: \"N12.3\" (PLAN.DAT field 2) may hold only letters"},
      {"a slash", id("N12/3"), 0, "error: may hold only letters and digits"},
      {"none", id(" - "), 0, "error: PLAN.DAT holds no aircraft identification (field 2)"},
  });
}

// Item 8: flight rules, then the type of flight, G for general aviation;
// AIM 5-1-8 b: a DVFR flight has the letter D there, which says all a
// remark would.
TEST(IcaoMessage, FlightRulesAndTypeOfFlight) {
  auto rules = [](const char* text, const char* level = "") {
    return [text, level](IcaoFlight& f, IcaoRequest& r) {
      f.plan.flightRules = text;
      r.level = level;
    };
  };
  auto dvfr = [](const char* text) {
    return [text](IcaoFlight& f, IcaoRequest& r) {
      f.plan.flightRules = text;
      r.adiz = "VRB/1430";
    };
  };
  Check({
      {"VFR", rules("VFR"), 0, "(FPL-N67890-VG"},
      {"lower case with blanks", rules(" vfr "), 0, "(FPL-N67890-VG"},
      {"DVFR", dvfr("dvfr"), 0, "(FPL-N67890-VD"},
      {"DVFR adds only its ADIZ entry", dvfr("DVFR"), 5,
       "-DOF/261224 RMK/ADIZ VRB 1430 SIGHTSEEING)"},
      {"IFR", rules("IFR", "A080"), 0, "(FPL-N67890-IG"},
      {"IFR level", rules("IFR", "A080"), 3, "-N0120A080 DCT VRB DCT"},
      {"something else", rules("SVFR"), 0, "error: type of flight \"SVFR\" (PLAN.DAT field 1)"},
      {"empty", rules(""), 0, "error: is not VFR, IFR or DVFR"},
  });
}

// Item 9, Doc 4444 Appendix 2: the type designator, or ZZZZ with TYP/ in
// item 18 for a type without one; the wake category.
TEST(IcaoMessage, TypeAndWake) {
  auto type = [](const char* text, const char* words = "") {
    return [text, words](IcaoFlight& f, IcaoRequest& r) {
      f.plan.aircraftType = text;
      r.typeText = words;
    };
  };
  Check({
      {"type before the slash", type("PA28/A"), 1, "-PA28/L-S/C"},
      {"type without a slash", type("c172"), 1, "-C172/L-S/C"},
      {"type with a dash", type("BE-36/G"), 1, "-BE36/L-S/C"},
      {"type too long", type("PA28R/A"), 1,
       "error: aircraft type \"PA28R/A\" (PLAN.DAT field 3): a type designator has at most 4"},
      {"too long points to the words", type("LANCAIR IV"), 1,
       "error: aircraft type \"LANCAIR IV\" (PLAN.DAT field 3): a type designator has at most 4"
       " letters and digits (PA28, C172); a type without one takes --type-text"},
      {"type odd characters", type("C.172"), 1, "error: at most 4 letters and digits"},
      {"no type", type("/A"), 1, "error: PLAN.DAT holds no aircraft type (field 3)"},
      {"ZZZZ without words", type("ZZZZ/A"), 1,
       "error: aircraft type ZZZZ (PLAN.DAT field 3) has no designator: give the type in words"
       " for TYP/ with --type-text"},
      {"ZZZZ with words", type("ZZZZ", "homebuilt rv"), 1, "-ZZZZ/L-S/C"},
      {"TYP/ after DOF/", type("ZZZZ", "homebuilt rv"), 5,
       "-DOF/261224 TYP/HOMEBUILT RV RMK/SIGHTSEEING)"},
      {"words over a designator", type("PA28", "HOMEBUILT RV6A"), 1, "-ZZZZ/L-S/C"},
      {"words with a slash", type("ZZZZ", "RV/6"), 1, "error: --type-text: \"/\" cannot stand"},
      {"wake given", Set(&IcaoRequest::wake, "m"), 1, "-PA28/M-S/C"},
      {"wake unknown", Set(&IcaoRequest::wake, "X"), 1, "error: L, M, H or J"},
  });
}

// Item 10 and the item 18 entries its codes call for, Doc 4444 Appendix 2:
// R with PBN/ of the defined codes (at most 8), Z with NAV/, COM/ or DAT/;
// G names its augmentation in NAV/ if there is any. A PBN code flown on one
// sensor needs that sensor's letter.
TEST(IcaoMessage, EquipmentAndTheEntriesItCallsFor) {
  auto equip = [](std::string codes, std::string pbn = "", std::string nav = "",
                  std::string com = "", std::string dat = "", std::string sur = "") {
    return [=](IcaoFlight&, IcaoRequest& r) {
      r.equipment = codes;
      r.sur = sur;
      r.pbn = pbn;
      r.nav = nav;
      r.com = com;
      r.dat = dat;
    };
  };
  Check({
      {"lower case", equip("sdfg/c"), 1, "-PA28/L-SDFG/C"},
      {"R with PBN/", equip("sdfgr/sb2", "d2b2", "", "", "", "260b"), 1, "-PA28/L-SDFGR/SB2"},
      {"PBN/ first in item 18", equip("SDFGR/SB2", "D2 B2", "", "", "", "260B"), 5,
       "-PBN/D2B2 SUR/260B DOF/261224 RMK/SIGHTSEEING)"},
      {"R without PBN/", equip("SGR/B1"), 1,
       "error: --equipment SGR/B1: R calls for the PBN levels in item 18 PBN/; give them with"
       " --pbn (D2B2)"},
      {"PBN/ without R", equip("SG/C", "D2"), 1, "error: --pbn needs R in the equipment"},
      {"a code not defined", equip("SGR/C", "D5"), 1,
       "error: --pbn \"D5\": each once of A1 B1-B6 C1-C4 D1-D4 L1 O1-O4 S1 S2 T1 T2"},
      {"a code twice", equip("SGR/C", "D2D2"), 1, "error: --pbn \"D2D2\": each once"},
      {"half a code", equip("SGR/C", "D2B"), 1, "error: --pbn \"D2B\": each once"},
      {"nine codes", equip("SDGIR/C", "A1B1B2B3B5C1C2D1D2"), 1,
       "error: --pbn \"A1B1B2B3B5C1C2D1D2\": PBN/ takes at most 8 codes"},
      {"GNSS code without G", equip("SDR/C", "D2"), 1,
       "error: --pbn D2 is flown on GNSS: --equipment SDR/C needs G before the \"/\""},
      {"DME code with D", equip("SDR/C", "D3"), 5, "-PBN/D3 DOF/261224 RMK/SIGHTSEEING)"},
      {"VOR/DME code, S stands for the VOR", equip("SDR/C", "B4"), 1, "-PA28/L-SDR/C"},
      {"VOR/DME code without a VOR", equip("DR/C", "B4"), 1,
       "error: --pbn B4 is flown on VOR: --equipment DR/C needs O"},
      {"Z without an entry", equip("SZ/C"), 1,
       "error: --equipment SZ/C: Z calls for the other equipment in item 18; give it with --nav,"
       " --com or --dat"},
      {"Z with COM/", equip("SZ/C", "", "", "satcom"), 5,
       "-COM/SATCOM DOF/261224 RMK/SIGHTSEEING)"},
      {"entries in their order", equip("SGZ/C", "", "sbas", "hf", "cpdlc"), 5,
       "-NAV/SBAS COM/HF DAT/CPDLC DOF/261224 RMK/SIGHTSEEING)"},
      {"G without augmentation", equip("SG/C"), 5, "-DOF/261224 RMK/SIGHTSEEING)"},
      {"a letter not defined", equip("XYZQ/QQ9"), 1,
       "error: --equipment \"XYZQ/QQ9\": before the \"/\" N alone, or each once of A B C D"},
      {"a digit where none goes", equip("S1/C"), 1, "error: --equipment \"S1/C\": before"},
      {"E without its digit", equip("SE/C"), 1, "error: --equipment \"SE/C\": before"},
      {"N with others", equip("NS/C"), 1, "error: --equipment \"NS/C\": before the \"/\" N alone"},
      {"a letter twice", equip("SS/C"), 1, "error: --equipment \"SS/C\": before"},
      {"a thousand letters", equip(std::string(1000, 'S') + "/C"), 1,
       "error: --equipment \"" + std::string(1000, 'S') + "/C\": before the \"/\" N alone"},
      {"surveillance not defined", equip("S/QQ9"), 1,
       "error: --equipment \"S/QQ9\": after the \"/\" N alone, or each once of A C E H I L P S X"},
      {"surveillance over 20 characters", equip("S/B1B2U1U2V1V2D1G1EHACI"), 1,
       "error: --equipment \"S/B1B2U1U2V1V2D1G1EHACI\": the surveillance codes after the \"/\""
       " take at most 20 characters"},
      {"NAV/ text with a dash", equip("SG/C", "", "RNAV-1"), 1,
       "error: --nav: \"-\" cannot stand in the message"},
      {"equipment missing", equip(""), 1,
       "error: --equipment is required: the equipment and surveillance codes, as --equipment S/C"},
      {"equipment without slash", equip("SC"), 1,
       "error: --equipment \"SC\": letters and digits, one \"/\""},
      {"equipment two slashes", equip("S/C/D"), 1, "error: one \"/\""},
      {"equipment empty side", equip("/C"), 1, "error: one \"/\""},
  });
}

// Item 18 DOF/ with Doc 4444 4.4.2.1.1: filed no more than 120 hours before
// the off-block time, and not after it; without a date, the next day the
// off-block time comes. It is 24 December 2026, 1000 UTC.
TEST(IcaoMessage, DepartureTimeAndDateOfFlight) {
  auto when = [](const char* time, const char* date, DateTime now = {2026, 12, 24, 10, 0, 0}) {
    return [=](IcaoFlight& f, IcaoRequest& r) {
      r.time = time;
      r.date = date;
      f.nowUtc = now;
    };
  };
  Check({
      {"time", when("1400", ""), 2, "-KORL1400"},
      {"later today", when("1400", ""), 5, "-DOF/261224 RMK/SIGHTSEEING)"},
      {"this minute", when("1000", ""), 5, "-DOF/261224 RMK/SIGHTSEEING)"},
      {"already past today: tomorrow", when("0959", ""), 5, "-DOF/261225 RMK/SIGHTSEEING)"},
      {"over the new year", when("0010", "", {2026, 12, 31, 23, 30, 0}), 5,
       "-DOF/270101 RMK/SIGHTSEEING)"},
      {"into a leap day", when("0005", "", {2028, 2, 28, 23, 0, 0}), 5,
       "-DOF/280229 RMK/SIGHTSEEING)"},
      {"date given", when("1400", "261226"), 5, "-DOF/261226 RMK/SIGHTSEEING)"},
      {"120 hours ahead", when("1000", "261229"), 5, "-DOF/261229 RMK/SIGHTSEEING)"},
      {"a minute more", when("1001", "261229"), 5,
       "error: --date 261229 --time 1001 is more than 120 hours ahead (it is 261224 1000 UTC):"
       " a flight plan is filed at most 120 hours before its off-block time"},
      {"a year ahead", when("1400", "271224"), 5,
       "error: --date 271224 --time 1400 is more than 120 hours ahead"},
      {"a minute past", when("0959", "261224"), 5,
       "error: --date 261224 --time 0959 is past (it is 261224 1000 UTC)"},
      {"years back", when("1400", "230101"), 5, "error: --date 230101 --time 1400 is past"},
      {"leap day given", when("0005", "280229", {2028, 2, 28, 23, 0, 0}), 5,
       "-DOF/280229 RMK/SIGHTSEEING)"},
      {"no leap day", when("1400", "270229"), 5,
       "error: --date \"270229\": the date of flight is YYMMDD"},
      {"no such month", when("1400", "261324"), 5, "error: --date \"261324\""},
      {"no day", when("1400", "261200"), 5, "error: --date \"261200\""},
      {"long form", when("1400", "20261224"), 5, "error: --date \"20261224\""},
      {"last minute", when("2359", ""), 2, "-KORL2359"},
      {"time missing", when("", ""), 2,
       "error: --time is required: the departure time in UTC, HHMM"},
      {"hour 24", when("2400", ""), 2, "error: --time \"2400\""},
      {"minute 60", when("1260", ""), 2, "error: --time \"1260\""},
      {"short time", when("930", ""), 2, "error: --time \"930\""},
  });
}

// Item 15: the true airspeed and a cruising level a piston aircraft files,
// 1,000 ft to flight level 250, or VFR under visual rules.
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
      {"a flight level", level("IFR", "F180"), 3, "-N0120F180 DCT VRB DCT"},
      {"the lowest", level("IFR", "A010"), 3, "-N0120A010 DCT VRB DCT"},
      {"the highest", level("IFR", "F250"), 3, "-N0120F250 DCT VRB DCT"},
      {"below 1,000 ft", level("VFR", "A009"), 3,
       "error: --level \"A009\": the message takes 1,000 ft to flight level 250 (A010 to F250)"},
      {"flight level 0", level("IFR", "F000"), 3, "error: --level \"F000\": the message takes"},
      {"above flight level 250", level("IFR", "F251"), 3, "error: --level \"F251\""},
      {"99,900 ft", level("VFR", "A999"), 3, "error: --level \"A999\""},
      {"required under I rules", level("IFR", ""), 3,
       "error: --level is required under IFR: A055 for 5,500 ft, F180 for flight level 180"},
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
      {27.962, -80.559833, "2758N08034W"},                     // 57.72 and 33.59 minutes
      {28.545, -81.331667, "2833N08120W"},                     // 32.7 and 19.9
      {-33.94, 151.17, "3356S15110E"},                         // south and east
      {28.993333, -81.0, "2900N08100W"},                       // 59.6 minutes carry into the degree
      {28.0 + 32.5 / 60, -(81.0 + 19.5 / 60), "2833N08120W"},  // half a minute rounds up
      {28.0 + 32.49 / 60, -(81.0 + 19.49 / 60), "2832N08119W"},
      {0.004, -0.004, "0000N00000E"},  // nearer the equator than half a minute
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

// Items 13 and 16 and ALTN/, Doc 4444 Appendix 2: the ICAO location
// indicator of an airport the database ships with one; any other aerodrome
// ZZZZ with its name and position in DEP/, DEST/ or ALTN/.
TEST(IcaoMessage, OnlyShippedAirportsAreFiledByTheirIcaoId) {
  auto route = [](std::vector<ExportPoint> points) {
    return [points](IcaoFlight& f, IcaoRequest&) { f.route.points = points; };
  };
  auto alternate = [](std::optional<ExportPoint> p) {
    return [p](IcaoFlight& f, IcaoRequest&) { f.alternate = p; };
  };
  auto noFacts = [](IcaoFlight& f, IcaoRequest&) { f.facts.reset(); };
  Check({
      {"Alaska by the facts' ids", route({kAnc, kFai}), 2, "-PANC1400"},
      {"its destination", route({kAnc, kFai}), 4, "-PAFA0112 KFPR"},
      {"nothing in item 18", route({kAnc, kFai}), 5, "-DOF/261224 RMK/SIGHTSEEING)"},
      {"New Jersey", route({kTeb, k2nj5}), 2, "-KTEB1400"},
      {"a field without an ICAO id", route({kTeb, k2nj5}), 5,
       "-DEST/2NJ5 4039N07511W DOF/261224 RMK/SIGHTSEEING)"},
      {"a point the pilot saved", route({kQqx, kTeb}), 2, "-ZZZZ1400"},
      {"its name and position", route({kQqx, kTeb}), 5,
       "-DEP/QQX 4030N07430W DOF/261224 RMK/SIGHTSEEING)"},
      {"named like an airport of another state", route({kOrlInGa, kPbi}), 5,
       "-DEP/ORL 3200N08300W DOF/261224 RMK/SIGHTSEEING)"},
      {"departure without an id", route({kX59, kPbi}), 2, "-ZZZZ1400"},
      {"destination without an id", route({kOrl, kX59}), 4, "-ZZZZ0112 KFPR"},
      {"an alternate with an id", alternate(kOrl), 4, "-KPBI0112 KORL"},
      {"an alternate without one", alternate(kX59), 4, "-KPBI0112 ZZZZ"},
      {"its place in item 18", alternate(kX59), 5,
       "-DOF/261224 ALTN/X59 2758N08034W RMK/SIGHTSEEING)"},
      {"no alternate", alternate(std::nullopt), 4, "-KPBI0112"},
      {"without a facts file", noFacts, 2, "-ZZZZ1400"},
      {"nothing is made up", noFacts, 5,
       "-DEP/ORL 2833N08120W DEST/PBI 2641N08006W DOF/261224 ALTN/FPR 2730N08022W"
       " RMK/SIGHTSEEING)"},
  });
}

TEST(IcaoMessage, ElapsedTimeFromTheLogsTotal) {
  // An endurance that outlasts every time of the table.
  auto total = [](float t) {
    return [t](IcaoFlight& f, IcaoRequest& r) {
      f.totalTime = t;
      r.endurance = "9959";
    };
  };
  Check({
      {"an hour and twelve", total(1.12f), 4, "-KPBI0112 KFPR"},
      {"minutes only", total(0.4f), 4, "-KPBI0040 KFPR"},
      {"sixty rounded minutes", total(0.6f), 4, "-KPBI0100 KFPR"},
      {"ten hours", total(10.05f), 4, "-KPBI1005 KFPR"},
      {"negative", total(-1), 4, "error: the flight log's total time cannot be filed"},
      {"a hundred hours", total(100), 4, "error: the flight log's total time cannot be filed"},
  });
}

// Item 19: "Item 19 data must be included when completing FAA Form
// 7233-4" (AIM 5-1-9): E/ given or the usable fuel at the navigation log's
// flow, rounded down; P/. Then A/ and C/ from PLAN.DAT.
TEST(IcaoMessage, SupplementaryItems) {
  auto fuel = [](const char* endurance, const char* usable, const char* flow = "") {
    return [=](IcaoFlight&, IcaoRequest& r) {
      r.endurance = endurance;
      r.usable = usable;
      r.flow = flow;
    };
  };
  auto plan = [](const char* colour, const char* pilot) {
    return [colour, pilot](IcaoFlight& f, IcaoRequest&) {
      f.plan.aircraftColor = colour;
      f.plan.pilotName = pilot;
    };
  };
  Check({
      {"after a blank line", fuel("0430", ""), 6, ""},
      {"endurance given", fuel("0430", ""), 7, "E/0430 P/2 C/J SMITH"},
      {"from the usable fuel at the log's 10 gal/h", fuel("", "38"), 7, "E/0348 P/2 C/J SMITH"},
      {"rounded down", fuel("", "37.95"), 7, "E/0347 P/2 C/J SMITH"},
      {"at a given flow", fuel("", "40", "8.5"), 7, "E/0442 P/2 C/J SMITH"},
      {"none", fuel("", ""), 0,
       "error: item 19 needs the fuel endurance E/: give --endurance HHMM or --usable GAL"},
      {"both", fuel("0430", "40"), 0, "error: --endurance and --usable: give one of them"},
      {"a flow alone", fuel("0430", "", "8.5"), 0,
       "error: --flow gives the endurance with --usable: give --usable GAL too"},
      {"no fuel", fuel("", "0"), 0, "error: --usable \"0\": the usable fuel in gallons"},
      {"no number", fuel("", "40gal"), 0, "error: --usable \"40gal\""},
      {"no flow", fuel("", "40", "-1"), 0, "error: --flow \"-1\": the fuel flow in gallons"},
      {"a hundred hours", fuel("", "1000"), 0,
       "error: --usable 1000 at 10.0 gal/h lasts 100 hours or more"},
      {"endurance out of form", fuel("0460", ""), 0, "error: --endurance \"0460\""},
      {"nobody named", Set(&IcaoRequest::pob, ""), 0,
       "error: item 19 needs the persons on board P/: give --pob N"},
      {"persons", Set(&IcaoRequest::pob, "003"), 7, "E/0430 P/3 C/J SMITH"},
      {"nobody on board", Set(&IcaoRequest::pob, "0"), 0, "error: --pob \"0\""},
      {"too many", Set(&IcaoRequest::pob, "1000"), 0, "error: --pob \"1000\""},
      {"colour and pilot", plan("white/blue", "J. O'Brien"), 7,
       "E/0430 P/2 A/WHITE BLUE C/J O BRIEN"},
      {"a colour past the bound", plan(std::string(101, 'R').c_str(), ""), 0,
       "error: PLAN.DAT's colours has 101 characters; the message takes at most 100"},
  });
}

// The free texts: letters, digits and blanks, which cannot end the item
// they stand in, and at most 100 characters.
TEST(IcaoMessage, FreeTexts) {
  Check({
      {"remarks", Set(&IcaoRequest::remarks, "photo  flight "), 5,
       "-DOF/261224 RMK/PHOTO  FLIGHT)"},
      {"no remarks", Set(&IcaoRequest::remarks, ""), 5, "-DOF/261224)"},
      {"a dash in the remarks", Set(&IcaoRequest::remarks, "a-b"), 5,
       "error: --remarks: \"-\" cannot stand in the message"},
      {"a bracket in the remarks", Set(&IcaoRequest::remarks, "(x"), 5, "error: \"(\""},
      {"a slash in the remarks", Set(&IcaoRequest::remarks, "a/b"), 5, "error: \"/\""},
      {"remarks at the bound", Set(&IcaoRequest::remarks, std::string(100, 'A')), 5,
       "-DOF/261224 RMK/" + std::string(100, 'A') + ")"},
      {"remarks past it", Set(&IcaoRequest::remarks, std::string(100000, 'A')), 5,
       "error: --remarks has 100000 characters; the message takes at most 100"},
      {"NAV/ past it", Set(&IcaoRequest::nav, std::string(101, 'A')), 5,
       "error: --nav has 101 characters"},
      {"TYP/ past it", Set(&IcaoRequest::typeText, std::string(101, 'A')), 5,
       "error: --type-text has 101 characters"},
  });
}

// Item 10b, AIM Appendix 4 TBL 4-3: "no more than one transponder code",
// "no more than one code for each type of capability"; ADS-B with SUR/
// 260B or 282B as TBL 4-4 lists them.
TEST(IcaoMessage, OneTransponderAndOneLevelOfEachAdsB) {
  auto sur = [](const char* codes, const char* entry = "") {
    return [=](IcaoFlight&, IcaoRequest& r) {
      r.equipment = codes;
      r.sur = entry;
    };
  };
  Check({
      {"Mode C alone", sur("S/C"), 1, "-PA28/L-S/C"},
      {"Modes A and C", sur("S/AC"), 1, "error: --equipment \"S/AC\": A and C together; after the"
                                        " \"/\" at most one transponder code"},
      {"Mode C and S", sur("S/CS"), 1, "error: C and S together"},
      {"three transponders", sur("S/ACS"), 1, "error: A and C together"},
      {"two Mode S kinds", sur("S/EL"), 1, "error: E and L together"},
      {"1090 out and in twice", sur("S/SB1B2", "260B"), 1,
       "error: --equipment \"S/SB1B2\": B1 and B2 together; after the \"/\" at most one ADS-B"
       " 1090 MHz code"},
      {"UAT twice", sur("S/CU1U2", "282B"), 1, "error: U1 and U2 together"},
      {"VDL twice", sur("S/CV1V2"), 1, "error: V1 and V2 together"},
      {"the two ADS-C kinds together", sur("S/SD1G1"), 1, "-PA28/L-S/SD1G1"},
      {"1090 ADS-B with its SUR/", sur("S/EB1", "260b"), 5,
       "-SUR/260B DOF/261224 RMK/SIGHTSEEING)"},
      {"both links", sur("S/SB2U1", "260B 282B"), 5, "-SUR/260B 282B DOF/261224 RMK/SIGHTSEEING)"},
      {"1090 ADS-B without SUR/", sur("S/SB1"), 1,
       "error: --equipment S/SB1: ADS-B on 1090 MHz (B1, B2) calls for SUR/260B; give --sur 260B"},
      {"UAT without SUR/", sur("S/CU2"), 1,
       "error: --equipment S/CU2: ADS-B on UAT (U1, U2) calls for SUR/282B; give --sur 282B"},
      {"SUR/ without its ADS-B", sur("S/C", "282B"), 1,
       "error: --sur 282B is ADS-B on UAT: --equipment S/C needs U1 or U2 after the \"/\""},
      {"RSP without ADS-B", sur("S/C", "RSP180"), 5, "-SUR/RSP180 DOF/261224 RMK/SIGHTSEEING)"},
      {"a code not listed", sur("S/SB1", "260A"), 1,
       "error: --sur \"260A\": each once of 260B 282B RSP180 RSP400"},
      {"a code twice", sur("S/SB1", "260B 260B"), 1, "error: --sur \"260B 260B\": each once"},
  });
}

// CODE/ and EET/ (Doc 4444 Appendix 2 item 18; AIM 5-1-9: EET/ at each
// FIR boundary a flight crosses), in their place between DOF/ and RMK/.
TEST(IcaoMessage, AircraftAddressAndElapsedTimes) {
  Check({
      {"an address", Set(&IcaoRequest::code, "a1b2c3"), 5,
       "-DOF/261224 CODE/A1B2C3 RMK/SIGHTSEEING)"},
      {"five digits", Set(&IcaoRequest::code, "A1B2C"), 5,
       "error: --code \"A1B2C\": the aircraft address is six hexadecimal digits"},
      {"not hexadecimal", Set(&IcaoRequest::code, "A1B2CG"), 5, "error: --code \"A1B2CG\""},
      {"FIR boundaries", Set(&IcaoRequest::eet, "kzma0045  myna0105"), 5,
       "-DOF/261224 EET/KZMA0045 MYNA0105 RMK/SIGHTSEEING)"},
      {"a position", Set(&IcaoRequest::eet, "2500N07800W0050"), 5,
       "-DOF/261224 EET/2500N07800W0050 RMK/SIGHTSEEING)"},
      {"at the arrival", Set(&IcaoRequest::eet, "MYNA0112"), 5,
       "-DOF/261224 EET/MYNA0112 RMK/SIGHTSEEING)"},
      {"after the arrival", Set(&IcaoRequest::eet, "MYNA0113"), 5,
       "error: --eet MYNA0113: 0113 after take-off is past the flight's EET 0112"},
      {"no time", Set(&IcaoRequest::eet, "KZMA45"), 5,
       "error: --eet \"KZMA45\": each entry is a point or FIR"},
      {"a point of one letter", Set(&IcaoRequest::eet, "K0045"), 5, "error: --eet \"K0045\""},
      {"minute 60", Set(&IcaoRequest::eet, "KZMA0060"), 5, "error: --eet \"KZMA0060\""},
      {"a position off the globe", Set(&IcaoRequest::eet, "9100N07800W0050"), 5,
       "error: --eet \"9100N07800W0050\""},
  });
}

// A DVFR flight (AIM 5-1-8: D in item 8) gives its ADIZ entry point and
// time (14 CFR 99.11; AIM 5-6-4), which falls inside the flight: off block
// 1400, EET 0112.
TEST(IcaoMessage, DvfrAdizEntry) {
  auto dvfr = [](const char* adiz, const char* time = "1400", const char* rules = "DVFR") {
    return [=](IcaoFlight& f, IcaoRequest& r) {
      f.plan.flightRules = rules;
      r.adiz = adiz;
      r.time = time;
      r.date = "";
    };
  };
  Check({
      {"by a VOR", dvfr("vrb/1430"), 5, "-DOF/261224 RMK/ADIZ VRB 1430 SIGHTSEEING)"},
      {"by a position", dvfr("2630N07900W/1512"), 5,
       "-DOF/261224 RMK/ADIZ 2630N07900W 1512 SIGHTSEEING)"},
      {"at the off-block time", dvfr("VRB/1400"), 5, "-DOF/261224 RMK/ADIZ VRB 1400 SIGHTSEEING)"},
      {"before it", dvfr("VRB/1359"), 5,
       "error: --adiz VRB/1359: 1359 UTC is not during the flight (off block 1400, EET 0112)"},
      {"after the arrival", dvfr("VRB/1513"), 5, "error: --adiz VRB/1513: 1513 UTC is not during"},
      {"over midnight", dvfr("VRB/0030", "2330"), 5, "-DOF/261224 RMK/ADIZ VRB 0030 SIGHTSEEING)"},
      {"no time", dvfr("VRB"), 5, "error: --adiz \"VRB\": the ADIZ entry point, \"/\" and the UTC"},
      {"hour 24", dvfr("VRB/2400"), 5, "error: --adiz \"VRB/2400\""},
      {"DVFR without it", dvfr(""), 5,
       "error: a DVFR flight files its ADIZ entry point and time: give --adiz POINT/HHMM"},
      {"VFR with it", dvfr("VRB/1430", "1400", "VFR"), 5,
       "error: --adiz belongs to a DVFR flight plan (14 CFR 99.11); PLAN.DAT's type of flight is"
       " VFR"},
  });
}

// Item 19 whole, in Doc 4444's order E/ P/ R/ S/ J/ D/ A/ N/ C/, each
// entry of the letters it defines; the pilot in command is never left out.
TEST(IcaoMessage, SupplementaryItemsWhole) {
  auto item19 = [](const char* radio, const char* survival, const char* jackets,
                   const char* dinghies, const char* remarks) {
    return [=](IcaoFlight& f, IcaoRequest& r) {
      f.plan.aircraftColor = "white/red";
      r.radio = radio;
      r.survival = survival;
      r.jackets = jackets;
      r.dinghies = dinghies;
      r.sarRemarks = remarks;
    };
  };
  auto pilot = [](const char* name) {
    return [name](IcaoFlight& f, IcaoRequest&) { f.plan.pilotName = name; };
  };
  Check({
      {"every entry", item19("ve", "m", "lf", "1 4 c orange", "spot tracker"), 7,
       "E/0430 P/2 R/VE S/M J/LF D/1 4 C ORANGE A/WHITE RED N/SPOT TRACKER C/J SMITH"},
      {"letters in the form's order", item19("E V U", "JMDP", "VULF", "", ""), 7,
       "E/0430 P/2 R/UVE S/PDMJ J/LFUV A/WHITE RED C/J SMITH"},
      {"uncovered dinghies", item19("", "", "", "2 8 yellow", ""), 7,
       "E/0430 P/2 D/2 8 YELLOW A/WHITE RED C/J SMITH"},
      {"a radio not defined", item19("VX", "", "", "", ""), 7,
       "error: --radio \"VX\": each once of U (UHF 243.0), V (VHF 121.5), E (ELT)"},
      {"a radio twice", item19("VV", "", "", "", ""), 7, "error: --radio \"VV\": each once"},
      {"survival not defined", item19("", "A", "", "", ""), 7,
       "error: --survival \"A\": each once of P (polar), D (desert), M (maritime), J (jungle)"},
      {"jackets not defined", item19("", "", "LX", "", ""), 7,
       "error: --jackets \"LX\": each once of L (light), F (fluorescein)"},
      {"dinghies without a colour", item19("", "", "", "2 8 C", ""), 7,
       "error: --dinghies \"2 8 C\": the number (1 to 99), their capacity in persons"},
      {"no dinghy", item19("", "", "", "0 8 RED", ""), 7, "error: --dinghies \"0 8 RED\""},
      {"fewer seats than dinghies", item19("", "", "", "3 2 RED", ""), 7,
       "error: --dinghies \"3 2 RED\": 3 dinghies hold at least 3 persons"},
      {"a slash in N/", item19("", "", "", "", "121.5/ELT"), 7,
       "error: --sar-remarks: \".\" cannot stand in the message"},
      {"no pilot", pilot(""), 7,
       "error: PLAN.DAT holds no pilot in command (field 5): item 19 C/ names the pilot"},
      {"a pilot of punctuation only", pilot(" - "), 7, "error: PLAN.DAT holds no pilot in command"},
  });
}

// E/ against the flight's own EET of 0112 (AIM 5-1-9 item 19), with the
// reserve of 14 CFR 91.151 (30 minutes by day, 45 at night) and 91.167
// (45 under IFR) as a warning; E/0000 is no endurance.
TEST(IcaoMessage, EnduranceAgainstTheFlight) {
  struct Row {
    const char* what;
    const char* rules;
    bool night;
    const char* endurance;
    const char* usable;
    const char* flow;
    std::string expected;  // item 19's first entry, or "error: ..."
    std::string warning;   // a part of the one warning, or "" for none
  };
  const Row kRows[] = {
      {"a minute short", "VFR", false, "0111", "", "", "error: E/0111 is shorter than the"
       " flight's EET 0112: the fuel does not last to the destination", ""},
      {"just the flight", "VFR", false, "0112", "", "", "E/0112",
       "E/0112 leaves 0 minutes beyond the EET 0112; 14 CFR 91.151 asks 30 by day under VFR"},
      {"a minute inside the day reserve", "VFR", false, "0141", "", "", "E/0141", "leaves 29"},
      {"the day reserve", "VFR", false, "0142", "", "", "E/0142", ""},
      {"the day reserve is short at night", "VFR", true, "0142", "", "", "E/0142",
       "E/0142 leaves 30 minutes beyond the EET 0112; 14 CFR 91.151 asks 45 at night"},
      {"the night reserve", "VFR", true, "0157", "", "", "E/0157", ""},
      {"under IFR", "IFR", false, "0156", "", "", "E/0156", "14 CFR 91.167 asks 45 under IFR"},
      {"the IFR reserve", "IFR", false, "0157", "", "", "E/0157", ""},
      {"nothing", "VFR", false, "0000", "", "", "error: E/0000: the fuel endurance must be above"
       " nothing", ""},
      {"a hundredth of a gallon", "VFR", false, "", "0.01", "", "error: --usable 0.01 at 10.0"
       " gal/h lasts less than a minute: E/0000 is no endurance", ""},
      {"a flow that burns it at once", "VFR", false, "", "1", "90", "error: --usable 1 at 90.0"
       " gal/h lasts less than a minute: E/0000 is no endurance", ""},
      {"from the usable fuel", "VFR", false, "", "20", "", "E/0200", ""},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    IcaoFlight flight = Flight();
    IcaoRequest request = Request();
    flight.plan.flightRules = row.rules;
    request.level = std::string(row.rules) == "IFR" ? "A080" : "";
    request.night = row.night;
    request.endurance = row.endurance;
    request.usable = row.usable;
    request.flow = row.flow;
    std::vector<std::string> warnings;
    std::string item19;
    try {
      const std::vector<std::string> lines = Lines(IcaoMessage(flight, request, &warnings));
      item19 = lines.at(7).substr(0, lines.at(7).find(' '));
    } catch (const ExportError& e) {
      item19 = std::string("error: ") + e.what();
    }
    EXPECT_EQ(item19, row.expected);
    if (row.warning.empty()) {
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find(row.warning), std::string::npos) << warnings[0];
    }
  }
}

// Item 15 as the US files it (AIM 5-1-9): an altitude below 18,000 ft, a
// flight level from there, which is Class A and IFR only (14 CFR 91.135).
TEST(IcaoMessage, LevelsAsTheUsFilesThem) {
  auto level = [](const char* rules, const char* text) {
    return [rules, text](IcaoFlight& f, IcaoRequest& r) {
      f.plan.flightRules = rules;
      r.level = text;
    };
  };
  Check({
      {"the highest altitude", level("IFR", "A170"), 3, "-N0120A170 DCT VRB DCT"},
      {"17,900 ft", level("VFR", "A179"), 3, "-N0120A179 DCT VRB DCT"},
      {"18,000 ft as an altitude", level("IFR", "A180"), 3,
       "error: --level A180: at or above 18,000 ft the level is a flight level (F180)"},
      {"the lowest flight level", level("IFR", "f180"), 3, "-N0120F180 DCT VRB DCT"},
      {"a flight level below 18,000 ft", level("IFR", "F085"), 3,
       "error: --level F085: below 18,000 ft the level is an altitude in hundreds of feet (A085)"},
      {"flight level 179", level("IFR", "F179"), 3, "error: --level F179: below 18,000 ft"},
      {"VFR in Class A", level("VFR", "F180"), 3,
       "error: --level F180 under visual rules: from 18,000 ft the airspace is Class A, flown only"
       " under IFR (14 CFR 91.135)"},
      {"DVFR in Class A", [](IcaoFlight& f, IcaoRequest& r) {
         f.plan.flightRules = "DVFR";
         r.adiz = "VRB/1430";
         r.level = "F195";
       }, 3, "error: --level F195 under visual rules"},
  });
}

// Item 15, Doc 4444 Appendix 2: a change of speed and level at a point of
// the route, "point/N0110A065".
TEST(IcaoMessage, ChangeOfSpeedAndLevelAtARoutePoint) {
  auto change = [](std::vector<std::string> changes, const char* rules = "VFR",
                   std::vector<ExportPoint> route = {kOrl, kVrb, kPbi}) {
    return [=](IcaoFlight& f, IcaoRequest& r) {
      f.plan.flightRules = rules;
      r.level = std::string(rules) == "IFR" ? "A080" : "";
      r.changes = changes;
      f.route.points = route;
    };
  };
  Check({
      {"at a VOR", change({"vrb/n0110a065"}), 3, "-N0120VFR DCT VRB/N0110A065 DCT"},
      {"named as the log names it", change({"VVRB/N0110A065"}), 3, "-N0120VFR DCT VRB/N0110A065 DCT"},
      {"at a field by its position", change({"2758N08034W/N0100A045"}, "VFR", {kOrl, kX59, kVrb, kPbi}),
       3, "-N0120VFR DCT 2758N08034W/N0100A045 DCT VRB DCT"},
      {"at each of two points", change({"X59/N0100A045", "VRB/N0110A065"}, "VFR",
                                       {kOrl, kX59, kVrb, kPbi}),
       3, "-N0120VFR DCT 2758N08034W/N0100A045 DCT VRB/N0110A065 DCT"},
      {"to a flight level under IFR", change({"VRB/N0130F190"}, "IFR"), 3,
       "-N0120A080 DCT VRB/N0130F190 DCT"},
      {"to Class A under VFR", change({"VRB/N0130F190"}), 3,
       "error: --change VRB/N0130F190 F190 under visual rules: from 18,000 ft the airspace is"
       " Class A"},
      {"a flight level below 18,000 ft", change({"VRB/N0110F065"}), 3,
       "error: below 18,000 ft the level is an altitude"},
      {"at the departure", change({"ORL/N0110A065"}), 3,
       "error: --change \"ORL/N0110A065\": ORL is not a point the route flies over (VRB)"},
      {"on a direct route", change({"VRB/N0110A065"}, "VFR", {kOrl, kPbi}), 3,
       "error: VRB is not a point the route flies over (it flies direct)"},
      {"twice at one point", change({"VRB/N0110A065", "VRB/N0100A055"}), 3,
       "error: --change \"VRB/N0100A055\": VRB has a change already"},
      {"no speed", change({"VRB/A065"}), 3,
       "error: --change VRB/A065: the speed after the \"/\" is N and four digits of knots"},
      {"no level", change({"VRB/N0110"}), 3, "error: --change VRB/N0110 \"\": A and three digits"},
      {"no point", change({"N0110A065"}), 3,
       "error: --change \"N0110A065\": a point of the route, \"/\", speed and level"},
  });
}

// Items 13 and 16 take aerodromes (Doc 4444 Appendix 2): never a VOR; an
// alternate is another aerodrome than the destination; a second alternate
// follows the first, and ALTN/ names each that is ZZZZ.
TEST(IcaoMessage, AerodromesOnlyWhereAnAerodromeBelongs) {
  auto points = [](std::vector<ExportPoint> route, std::optional<ExportPoint> alternate,
                   std::optional<ExportPoint> alternate2 = std::nullopt) {
    return [=](IcaoFlight& f, IcaoRequest&) {
      f.route.points = route;
      f.alternate = alternate;
      f.alternate2 = alternate2;
    };
  };
  Check({
      {"a VOR as the departure", points({kVrb, kPbi}, kFpr), 2,
       "error: the departure (item 13) VVRB (VERO BEACH VORTAC) is a VOR: an aerodrome goes there"},
      {"a VOR as the destination", points({kOrl, kVrb}, kFpr), 4,
       "error: the destination (item 16) VVRB (VERO BEACH VORTAC) is a VOR"},
      {"a VOR as the alternate", points({kOrl, kPbi}, kVrb), 4,
       "error: --alternate (item 16) VVRB (VERO BEACH VORTAC) is a VOR"},
      {"the destination as the alternate", points({kOrl, kPbi}, kPbi), 4,
       "error: --alternate PBI is the destination: an alternate is another aerodrome"},
      {"two alternates", points({kOrl, kPbi}, kFpr, kOrl), 4, "-KPBI0112 KFPR KORL"},
      {"two without ICAO ids", points({kOrl, kPbi}, kX59, kQqx), 5,
       "-DOF/261224 ALTN/X59 2758N08034W QQX 4030N07430W RMK/SIGHTSEEING)"},
      {"the second without the first", points({kOrl, kPbi}, std::nullopt, kFpr), 4,
       "error: --alternate2 is the second alternate: give --alternate first"},
      {"the second the same as the first", points({kOrl, kPbi}, kFpr, kFpr), 4,
       "error: --alternate2 FPR is --alternate already"},
      {"the second the destination", points({kOrl, kPbi}, kFpr, kPbi), 4,
       "error: --alternate2 PBI is the destination"},
      {"a VOR as the second", points({kOrl, kPbi}, kFpr, kVrb), 4,
       "error: --alternate2 (item 16) VVRB (VERO BEACH VORTAC) is a VOR"},
  });
}

// The message from the files: the alternate found in the database (by its
// ICAO id in any state, else by its identifier in the destination's state),
// and the facts' cycle named on standard error.
class IcaoFromFiles : public ExportCommandFixture {
 protected:
  IcaoFromFiles() : ExportCommandFixture(SavedLogLine(3, "ORL", "FL", "PBI", "FL", 145, 137, 150)) {
    dir.Put("PLAN.DAT", "VFR,N67890,PA28/A,WHITE,J SMITH,,,ORL\r\n");
    dir.Put("AK.FIL",
            "ANC,STEVENS ANCHORAGE INTL,61,10.74,149,59.55,-14,\r\n"
            "FAI,FAIRBANKS INTL,64,48.91,147,51.36,-15,\r\n");
    dir.Put("ANC-FAI", SavedLogLine(3, "ANC", "AK", "FAI", "AK", 21, 227, 35));
    dir.Put("FACTS.TXT",
            testing::ReadHostFile(testing::SourcePath("tests/fixtures/icao/FACTS.TXT")));
  }

  // The message's line `line`, or the error.
  std::string Filed(std::vector<const char*> extra, std::size_t line) {
    std::vector<const char*> args = {"--icao", "ANC-FAI",    "--time",      "1400",
                                     "--date", date.c_str(), "--equipment", "S/C",
                                     "--pob",  "1",          "--endurance", "2100"};
    args.insert(args.end(), extra.begin(), extra.end());
    if (Run(args) != 0) return "error: " + err.str();
    const std::vector<std::string> lines = Lines(out.str());
    return line < lines.size() ? lines[line] : "";
  }

  const std::string date = TomorrowUtc();
};

TEST_F(IcaoFromFiles, AlternateAndFactsCycle) {
  struct FileCase {
    const char* what;
    std::vector<const char*> extra;
    std::size_t line;
    std::string expected;  // the line, or a part of the error
  };
  const FileCase kCases[] = {
      {"Anchorage to Fairbanks by the ICAO ids", {}, 2, "-PANC1400"},
      {"an alternate by its ICAO id", {"--alternate", "panc"}, 4, "-PAFA2000 PANC"},
      {"an alternate of another state by its ICAO id",
       {"--alternate", "KORL"},
       4,
       "-PAFA2000 KORL"},
      {"an alternate by its identifier", {"--alternate", "anc"}, 4, "-PAFA2000 PANC"},
      // Doc 4444 Appendix 2 item 16: ZZZZ needs ALTN/, which names the place.
      {"ZZZZ",
       {"--alternate", "zzzz"},
       0,
       "error: qelvor-export: --alternate ZZZZ: give the alternate's identifier"},
      // One look-up for every tool: an identifier of another state names
      // the state to give, which then finds it.
      {"an identifier of another state",
       {"--alternate", "orl"},
       0,
       "error: qelvor-export: --alternate ORL: waypoint ORL is not in the database of state AK;"
       " the airport ORL is in FL: give --alternate-state FL"},
      {"with its state", {"--alternate", "orl", "--alternate-state", "fl"}, 4, "-PAFA2000 KORL"},
      {"a second alternate by its ICAO id",
       {"--alternate", "panc", "--alternate2", "KORL"},
       4,
       "-PAFA2000 PANC KORL"},
      {"a second alternate with its state",
       {"--alternate", "panc", "--alternate2", "PBI", "--alternate2-state", "FL"},
       4,
       "-PAFA2000 PANC KPBI"},
      {"a state without its alternate",
       {"--alternate-state", "FL"},
       0,
       "error: qelvor-export: --alternate-state without --alternate"},
      {"a code the database does not have",
       {"--alternate", "KFPZ"},
       0,
       "error: qelvor-export: --alternate KFPZ: waypoint KFPZ is not in the database of state AK"},
  };
  for (const FileCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string filed = Filed(c.extra, c.line);
    if (c.expected.starts_with("error: ")) {
      EXPECT_TRUE(filed.starts_with(c.expected)) << filed;
    } else {
      EXPECT_EQ(filed, c.expected);
      EXPECT_EQ(err.str(), "# ICAO identifiers from FACTS.TXT, FAA NASR cycle 2026-09-03\n");
    }
  }
  // The navigation log finds an alternate the same way.
  EXPECT_EQ(Run({"--navlog", "-o", "nav.pdf", "--alternate", "korl", "ANC-FAI"}), 0) << err.str();
  EXPECT_EQ(Run({"--navlog", "-o", "nav.pdf", "--alternate", "ORL", "ANC-FAI"}), 1);
  EXPECT_NE(err.str().find("waypoint ORL is not in the database of state AK; the airport ORL is"
                           " in FL: give --alternate-state FL"),
            std::string::npos)
      << err.str();
  std::filesystem::remove(dir / "FACTS.TXT");
  EXPECT_EQ(Filed({}, 2), "-ZZZZ1400");
  EXPECT_EQ(
      err.str(),
      "# no FACTS.TXT beside the waypoint database: every aerodrome is filed as"
            " ZZZZ with its position\n");
  dir.Put("FACTS.TXT", "CYCLE\t2026-09-03\r\nFAA\tICAO\r\n");
  EXPECT_EQ(Filed({}, 2), "error: qelvor-export: FACTS.TXT line 2: not the facts header\n");
}

}  // namespace
}  // namespace qelvor::exporting
