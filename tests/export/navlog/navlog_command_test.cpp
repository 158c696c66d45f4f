#include "export/navlog/navlog_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "disk/flight_log_files.h"
#include "export/export_command_fixture.h"
#include "export/navlog/navlog_model.h"
#include "export/navlog/navlog_page.h"
#include "briefing/winds_aloft.h"
#include "platform/scratch_dir.h"
#include "shell/configuration.h"
#include "support/program_run.h"

namespace qelvor::exporting {
namespace {

using platform_testing::EnvironmentGuard;
using platform_testing::ScratchDir;
using platform_testing::WorkingDirectoryGuard;

// ORL over the Orlando VORTAC and MLB to PBI as the disk menu saves it: 120
// kt, 8.5 gal/h, 5 minutes of climb in leg 1.
constexpr const char* kLog =
    " 4 ,ORL,FL,VORL,FL, 214 , 0 , 5 , 0 ,,112.2, 221 , 0 , .05 , 0 , 120 ,?\r\n"
    " 4 ,VORL,FL,MLB,FL, 137 , 72 , 36 , 5.1 ,112.2,, 144 , 72 , .41 , 5.1 , 120 ,?\r\n"
    " 4 ,MLB,FL,PBI,FL, 164 , 61 , 31 , 4.3 ,,, 171 , 133 , 1.12 , 9.4 , 120 ,?\r\n";

// The text of a PDF as pdftotext -layout gives it.
std::string PdfText(const ScratchDir& dir, const std::string& pdf) {
  dir.Put("page.pdf", pdf);
  const std::string command = "pdftotext -layout '" + (dir / "page.pdf") + "' '" + (dir / "page.txt") + "'";
  if (std::system(command.c_str()) != 0) return "(pdftotext failed)";
  return dir.Get("page.txt");
}

// The route the model is built on, as the export loads it from the log.
ExportRoute Route(const char* name, std::vector<ExportPoint> points) {
  ExportRoute route;
  route.name = name;
  route.points = std::move(points);
  return route;
}

const ExportPoint kOrlando{"ORL", "FL", "ORLANDO EXECUTIVE", 28.545, -81.3317};
const ExportPoint kOrlandoVortac{"VORL", "FL", "ORLANDO VORTAC", 28.5427, -81.335};

ExportRoute OrlToPbi() {
  return Route("ORL-PBI", {kOrlando, kOrlandoVortac, {"MLB", "FL", "MELBOURNE INTERNATIONAL", 28.102, -80.641},
                           {"PBI", "FL", "PALM BEACH INTERNATIONAL", 26.6832, -80.0957}});
}

std::vector<std::string> Cells(const NavlogRow& r) {
  return {r.from, r.to, r.frequency, r.tc, r.mc, r.distance, r.remaining, r.ete, r.fuel, r.fuelLeft};
}

TEST(NavlogModel, EveryFigureAsTheLogHoldsIt) {
  RouteTables log;
  ReadFlightLog(kLog, log);
  FuelRequest request;
  request.usable = 20;
  NavlogSources sources;
  sources.madeOn = "24 DEC 2026";
  const Navlog navlog = BuildNavlog(log, OrlToPbi(), PlanFuel(LoggedFlightOf(log), request), sources);

  EXPECT_EQ(navlog.route, "ORL - ORL VORTAC - MLB - PBI");
  EXPECT_EQ(navlog.speeds, "TAS 120 KT     no wind");
  EXPECT_EQ(navlog.windLine, "");
  // The climb on a line of its own; then from, to (a VOR by its charted
  // identifier, its kind under it), frequency of the TO waypoint, TC, MC,
  // distance, left to fly, ETE, fuel, fuel aboard after the leg (20 less
  // 0.8 of climb, less the fuel so far).
  ASSERT_TRUE(navlog.climb);
  EXPECT_EQ(Cells(*navlog.climb),
            (std::vector<std::string>{"ORL", "CLIMB", "", "", "", "", "", "5", "0.8", "19.2"}));
  const std::vector<std::vector<std::string>> expected = {
      {"ORL", "ORL\nVORTAC", "112.2", "214", "221", "0", "133", "0", "0.0", "19.2"},
      {"ORL\nVORTAC", "MLB", "", "137", "144", "72", "61", "36", "5.1", "14.1"},
      {"MLB", "PBI", "", "164", "171", "61", "0", "31", "4.3", "9.8"},
  };
  ASSERT_EQ(navlog.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Cells(navlog.rows[i]), expected[i]) << "leg " << i + 1;
  EXPECT_EQ(navlog.totals.distance, "133");
  EXPECT_EQ(navlog.totals.ete, "1:12");
  EXPECT_EQ(navlog.totals.fuel, "10.2");
  EXPECT_EQ(navlog.totals.fuelLeft, "9.8");
  EXPECT_TRUE(navlog.points[1].vor);
  EXPECT_EQ(navlog.points[1].label, "ORL VORTAC");
  EXPECT_FALSE(navlog.points[0].vor || navlog.points[2].vor || navlog.points[3].vor);
  EXPECT_EQ(navlog.cycles, "Waypoint database: its NASR cycle is not known (no FACTS.TXT beside it).");
  EXPECT_TRUE(navlog.airports.empty());
}

TEST(NavlogModel, AirportFactsGiveFrequenciesElevationsAndTheCycles) {
  RouteTables log;
  ReadFlightLog(kLog, log);
  AirportFactsTable facts;
  facts.cycle = "2026-09-03";
  facts.navaidCycle = "2026-04-16";
  AirportFacts orl;
  orl.faaId = "ORL";
  orl.state = "FL";
  orl.elevationFt = 113;
  orl.patternAltitudeFt = 1113;
  AirportFacts mlb = orl;  // towered: the tower, the ATIS under it
  orl.ctaf = "118.7";
  mlb.faaId = "MLB";
  mlb.towered = true;
  mlb.ctaf = "118.2";
  mlb.tower = "118.2 128.425";
  mlb.atis = "120.3";
  AirportFacts pbi = orl;  // no tower, no ATIS: the CTAF alone
  pbi.faaId = "PBI";
  pbi.elevationFt = 19;
  pbi.patternAltitudeFt.reset();
  pbi.ctaf = "123.05";
  pbi.unicom = "122.95";
  facts.airports = {mlb, orl, pbi};
  NavlogSources sources;
  sources.facts = &facts;
  sources.today = {2026, 9, 10};
  const Navlog navlog = BuildNavlog(log, OrlToPbi(), PlanFuel(LoggedFlightOf(log), {}), sources);
  EXPECT_EQ(navlog.rows[0].frequency, "112.2");  // the VOR's own, from the log
  EXPECT_EQ(navlog.rows[1].frequency, "118.2\n120.3");
  EXPECT_EQ(navlog.rows[2].frequency, "123.05");
  // The departure's frequency on the climb's row: ORL has only a CTAF.
  ASSERT_TRUE(navlog.climb);
  EXPECT_EQ(navlog.climb->frequency, "118.7");
  ASSERT_EQ(navlog.airports.size(), 2u);
  EXPECT_EQ(navlog.airports[0].role, "DEPARTURE");
  EXPECT_EQ(navlog.airports[0].lines, (std::vector<std::string>{"ELEV 113 FT, TPA 1113 FT MSL", "CTAF 118.7"}));
  EXPECT_EQ(navlog.airports[1].role, "DESTINATION");
  EXPECT_EQ(navlog.airports[1].lines,
            (std::vector<std::string>{"ELEV 19 FT, TPA not published", "CTAF 123.05", "UNICOM 122.95"}));
  EXPECT_EQ(navlog.cycles,
            "Waypoint database: airports of the 2026-09-03 NASR cycle, VORs of the 2026-04-16 cycle; "
            "the VORs' cycle expired on 2026-05-14.");
}

TEST(NavlogModel, TheAirportBoxCallsInTheOrderOfTheFlight) {
  // A field with a tower, clearance, approach and departure control and
  // an ATIS on a VOR's frequency; its runways as the FAA lists them.
  AirportFacts big;
  big.faaId = "PDX";
  big.icaoId = "KPDX";
  big.elevationFt = 31;
  big.patternAltitudeFt = 1031;
  big.towered = true;
  big.tower = "118.7 123.775";
  big.ctaf = "118.7";
  big.ground = "121.9";
  big.atis = "128.35";
  big.atisNav = "113.35";
  big.clearance = "118.55";
  big.approach = "124.35 118.1";
  big.approachSector = "100-279";
  big.departure = "124.35";
  const auto runway = [](const char* id, std::optional<int> length, const char* surface,
                          std::vector<std::pair<const char*, bool>> ends) {
    Runway r;
    r.id = id;
    r.lengthFt = length;
    r.surface = surface;
    for (const auto& [end, right] : ends) {
      RunwayEnd e;
      e.id = end;
      e.rightTraffic = right;
      r.ends.push_back(e);
    }
    return r;
  };
  const Runway r10 = runway("10R/28L", 11000, "CONC", {{"10R", false}, {"28L", true}});
  const Runway r03 = runway("03/21", 6000, "ASPH-CONC", {{"03", false}, {"21", false}});
  const Runway pad = runway("H1", std::nullopt, "", {{"H1", false}});
  big.runways = {r10, r03, pad};
  // A field without a tower whose CTAF is its UNICOM, and one with an
  // approach control alone.
  AirportFacts small;
  small.faaId = "LNA";
  small.icaoId = "KLNA";
  small.elevationFt = 14;
  small.ctaf = "123.075";
  small.unicom = "123.075";
  small.atis = "119.875";
  small.approach = "128.3";
  small.runwayLengthFt = 3489;  // facts of the longest runway only
  small.runwaySurface = "ASPH";
  const struct {
    const char* what;
    AirportRole role;
    const AirportFacts* facts;
    const char* title;
    std::vector<std::string> lines;
  } kCases[] = {
      {"leaving a towered field", AirportRole::Departure, &big, "DEPARTURE PDX  KPDX",
       {"ELEV 31 FT, TPA 1031 FT MSL", "RWY 10R/28L  11000 FT CONC  right traffic 28L",
        "RWY 03/21  6000 FT ASPH-CONC", "RWY H1  length not published", "ATIS/AWOS 128.35",
        "ATIS/AWOS 113.35 heard on NAV", "CLEARANCE 118.55", "GROUND 121.9", "TOWER 118.7, 123.775",
        "DEPARTURE 124.35"}},
      {"arriving at it", AirportRole::Destination, &big, "DESTINATION PDX  KPDX",
       {"ELEV 31 FT, TPA 1031 FT MSL", "RWY 10R/28L  11000 FT CONC  right traffic 28L",
        "RWY 03/21  6000 FT ASPH-CONC", "RWY H1  length not published", "ATIS/AWOS 128.35",
        "ATIS/AWOS 113.35 heard on NAV", "APPROACH 124.35, 118.1 (100-279)", "TOWER 118.7, 123.775",
        "GROUND 121.9"}},
      {"leaving a field without a tower", AirportRole::Departure, &small, "DEPARTURE LNA  KLNA",
       {"ELEV 14 FT, TPA not published", "RWY longest  3489 FT ASPH", "ATIS/AWOS 119.875",
        "CTAF/UNICOM 123.075", "APPROACH 128.3"}},
      {"an alternate the facts do not hold", AirportRole::Alternate, nullptr, "ALTERNATE F45",
       {"not in the database's airport facts"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const AirportBox box = BoxOf(c.role, c.facts ? c.facts->faaId : "F45", c.facts);
    EXPECT_EQ(box.role + " " + box.title, c.title);
    EXPECT_EQ(box.lines, c.lines);
  }
  EXPECT_EQ(CallFrequencies(big), "118.7\n128.35");
  EXPECT_EQ(CallFrequencies(small), "123.075\n119.875");
}

TEST(NavlogModel, TextsOfTheDatabaseAndTheLogAreSetInUtf8WithoutControlBytes) {
  RouteTables log;
  ReadFlightLog(kLog, log);
  ExportRoute route = OrlToPbi();
  route.name = "CAF\x90-PBI";          // a log named by hand in code page 437
  route.points[0].ident = "C\x90\aF";  // and a point typed with a bell in it
  const Navlog navlog = BuildNavlog(log, route, PlanFuel(LoggedFlightOf(log), {}), {});
  EXPECT_EQ(navlog.logName, "CAF\u00c9-PBI");
  EXPECT_EQ(navlog.route.substr(0, navlog.route.find(' ')), "C\u00c9F");
  EXPECT_EQ(navlog.rows[0].from, "C\u00c9F");
}

TEST(NavlogModel, HeadingsAndGroundSpeedsAreTheWindCorrectionsOwn) {
  // 72 NM on 242 at 120 kt in 270/20, 3 W: the wind table's 246 / 249 / 102.
  RouteTables log;
  ReadFlightLog(" 3 ,ORL,FL,TPA,FL, 242 , 72 , 41 , 5.1 ,,, 245 , 72 , .41 , 5.1 , 120 ,?\r\n"
                " 3 ,TPA,FL,ORL,FL, 62 , 72 , 36 , 5.1 ,,, 65 , 144 , 1.17 , 10.2 , 120 ,?\r\n",
                log);
  const ExportRoute route =
      Route("ORL-ORL", {kOrlando, {"TPA", "FL", "TAMPA INTERNATIONAL", 27.975, -82.533}, kOrlando});
  const AltitudeWind wind = WholeWind(270, 20);
  NavlogWind inWind{5500, "270/20 given for every leg", FlyInWind(log, {{wind, "", 0}, {wind, "", 0}})};
  FuelRequest request;
  for (const LegInWind& leg : inWind.legs) request.groundSpeeds.push_back(leg.groundSpeed);
  NavlogSources sources;
  sources.wind = inWind;
  const Navlog navlog = BuildNavlog(log, route, PlanFuel(LoggedFlightOf(log), request), sources);
  ASSERT_EQ(navlog.rows.size(), 2u);
  // Time and fuel from the triangle's unrounded ground speed, by hand:
  // leg 1 wind angle 28, sin wca = 20 sin 28 / 120 = 0.07824, GS = 120 cos
  // wca - 20 cos 28 = 119.633 - 17.659 = 101.97 KT; 72 / 101.97 x 60 = 42.4
  // min, x 8.5 gal/h = 6.00 gal. Leg 2 wind angle 208: sin wca = -0.07824,
  // GS = 119.633 + 17.659 = 137.29 KT; 31.5 min, 4.46 gal.
  const struct {
    const char* th;
    const char* mh;
    const char* gs;
    const char* ete;
    const char* fuel;
    double exactGs;
  } kLegs[] = {{"246", "249", "102", "42", "6.0", 101.974}, {"058", "061", "137", "31", "4.5", 137.292}};
  for (std::size_t i = 0; i < 2; ++i) {
    const NavlogRow& r = navlog.rows[i];
    EXPECT_EQ((std::vector<std::string>{r.altitude, r.wind, r.th, r.mh, r.groundSpeed, r.ete, r.fuel}),
              (std::vector<std::string>{"5500", "270/20", kLegs[i].th, kLegs[i].mh, kLegs[i].gs, kLegs[i].ete,
                                        kLegs[i].fuel}))
        << "leg " << i + 1;
    EXPECT_NEAR(inWind.legs[i].groundSpeed, kLegs[i].exactGs, 0.01) << "leg " << i + 1;
  }
  EXPECT_EQ(navlog.windLine, "Wind at 5500 FT: 270/20 given for every leg");
  EXPECT_TRUE(navlog.hasWind);
}

TEST(NavlogPage, TheNoteOfTheWindStationsWrapsToShowEveryLeg) {
  RouteTables log;
  ReadFlightLog(kLog, log);
  ScratchDir dir;
  // Three legs, each from a station of a long name: the note is wider
  // than the page.
  std::vector<LegWind> winds;
  for (const char* station : {"FIRST-STATION-OF-THE-FORECAST", "SECOND-STATION-OF-THE-FORECAST",
                              "THIRD-STATION-OF-THE-FORECAST"})
    winds.push_back({WholeWind(270, 20), station, 10});
  NavlogSources sources;
  sources.wind = NavlogWind{5500, "forecast", FlyInWind(log, winds)};
  Navlog navlog = BuildNavlog(log, OrlToPbi(), PlanFuel(LoggedFlightOf(log), {}), sources);
  ASSERT_GT(navlog.windNote.size(), 120u);
  const std::string text = PdfText(dir, NavlogPdf(navlog, {}));
  EXPECT_NE(text.find("leg 3 THIRD-STATION-OF-THE-FORECAST."), std::string::npos) << text;
}

TEST(NavlogModel, FiguresAsAPilotReadsThem) {
  const struct {
    float degrees;
    const char* text;
  } kCourses[] = {{6, "006"}, {14, "014"}, {0, "360"}, {360, "360"}, {359.6f, "360"}, {180, "180"}};
  for (const auto& c : kCourses) EXPECT_EQ(ThreeDigits(c.degrees), c.text) << c.degrees;
  const struct {
    double minutes;
    const char* text;
  } kTimes[] = {{41, "41"}, {2.5, "2.5"}, {59, "59"}, {60, "1:00"}, {72, "1:12"}, {605, "10:05"}};
  for (const auto& c : kTimes) EXPECT_EQ(Duration(c.minutes), c.text) << c.minutes;
  // A figure that rounds to negative zero is 0.0; a given figure keeps its decimals.
  EXPECT_EQ(Gallons(-0.04), "0.0");
  EXPECT_EQ(Gallons(-0.06), "-0.1");
  EXPECT_EQ(Gallons(4.25), "4.2");
  EXPECT_EQ(AsGiven(14.55), "14.55");
  EXPECT_EQ(AsGiven(20), "20.0");
  EXPECT_EQ(ChartedName({"VORL", "FL", "ORLANDO VORTAC", 0, 0}), "ORL VORTAC");
  EXPECT_EQ(ChartedName({"VMIA", "FL", "MIAMI VOR/DME", 0, 0}), "MIA VOR/DME");
  EXPECT_EQ(ChartedName({"VRB", "FL", "VERO BEACH RGNL", 0, 0}), "VRB");
}

TEST(NavlogModel, LongIdentifiersAndFrequenciesAreCutToTheirColumns) {
  RouteTables log;
  ReadFlightLog(" 3 ,FARAWAYPT,FL,VORL,FL, 1 , 9 , 5 , 1 ,,116.8005, 1 , 9 , .05 , 1 , 120 ,?\r\n"
                " 3 ,VORL,FL,ORL,FL, 1 , 1 , 1 , .1 ,116.8005,, 1 , 10 , .06 , 1.1 , 120 ,?\r\n",
                log);
  const ExportRoute route = Route("FARAWAYP", {{"FARAWAYPT", "FL", "FAR AWAY", 28.6, -81.3}, kOrlandoVortac, kOrlando});
  FuelRequest request;
  request.flow = 8.5;
  const Navlog navlog = BuildNavlog(log, route, PlanFuel(LoggedFlightOf(log), request), {});
  EXPECT_EQ(navlog.rows[0].from, "FARAWA");
  EXPECT_EQ(navlog.rows[0].frequency, "116.800");
  EXPECT_EQ(navlog.route, "FARAWAYPT - ORL VORTAC - ORL");
  EXPECT_EQ(navlog.points[0].ident, "FARAWAYPT");
}

// A working directory with QELVOR.PRO, the fixture FL.FIL and the log.
class NavlogCommand : public ExportCommandFixture {
 protected:
  NavlogCommand() : ExportCommandFixture(kLog) {}

  EnvironmentGuard map{"QELVOR_MAP", nullptr};
  EnvironmentGuard airspace{"QELVOR_AIRSPACE", nullptr};
};

TEST_F(NavlogCommand, WritesTheTableAndTheFuelBlock) {
  ASSERT_EQ(Run({"--navlog", "--usable", "20", "-o", "nav.pdf", "ORL-PBI"}), 0) << err.str();
  EXPECT_EQ(out.str(), "");
  const std::string text = PdfText(dir, dir.Get("nav.pdf"));
  for (const char* wanted :
       {"ORL - ORL VORTAC - MLB - PBI", "TAS 120 KT", "no wind",
        "WARNING - Verify all data and courses with current aviation publications", "cycle is not known",
        "Trip fuel (the legs, without the climb)", "Fuel flow (worked out from the whole log)",
        "Climb allowance 5 MIN", "Reserve 30 MIN, VFR by day (14 CFR 91.151)",
        "MINIMUM FUEL AT DEPARTURE", "14.5 GAL", "Margin over the minimum", "5.5 GAL"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
  EXPECT_EQ(text.find("FUEL BELOW LEGAL RESERVE"), std::string::npos);
  // On standard output without -o: the same document.
  ASSERT_EQ(Run({"--navlog", "ORL-PBI"}), 0) << err.str();
  EXPECT_EQ(out.str().substr(0, 5), "%PDF-");
}

// Pages of a PDF before the airspace list, which starts on a page of its
// own after the map (pdftotext ends each page with a form feed).
int PagesBeforeTheAirspace(const ScratchDir& dir, const std::string& pdf) {
  const std::string text = PdfText(dir, pdf);
  const std::size_t at = text.find("AIRSPACE ALONG THE ROUTE");
  if (at == std::string::npos) return -1;
  return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\f'));
}

TEST_F(NavlogCommand, TheMapTakesASecondPageWhenTheTableNeedsTheRoom) {
  // Nine legs, the warning and the short reserve's line leave too little of
  // the first page.
  std::string nine;
  for (int i = 0; i < 9; ++i)
    nine += i % 2 == 0 ? " 10 ,ORL,FL,PBI,FL, 145 , 137 , 69 , 9.7 ,,, 150 , 137 , 1.09 , 9.7 , 120 ,?\r\n"
                       : " 10 ,PBI,FL,ORL,FL, 325 , 137 , 69 , 9.7 ,,, 330 , 274 , 2.18 , 19.4 , 120 ,?\r\n";
  dir.Put("ORL-ORL", nine);
  const struct {
    const char* log;
    const char* usable;
    int pages;
  } kCases[] = {{"ORL-PBI", "5", 1}, {"ORL-ORL", "100", 1}, {"ORL-ORL", "5", 2}};
  for (const auto& c : kCases) {
    // A short reserve adds its line under the reserve's.
    ASSERT_EQ(Run({"--navlog", "--reserve", "20", "--usable", c.usable, c.log}), 0) << err.str();
    EXPECT_EQ(PagesBeforeTheAirspace(dir, out.str()), c.pages) << c.log << " " << c.usable;
  }
  // The widest figures in every column of the wind still fit across the page.
  ASSERT_EQ(Run({"--navlog", "--usable", "1999.999", "--flow", "99.9", "--altitude", "12500", "--wind",
                 "230/119", "ORL-ORL"}),
            0)
      << err.str();
  const std::string text = PdfText(dir, out.str());
  for (const char* wanted : {"12500 230/119", "1999.999 GAL", "99.9 GAL/H"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
}

TEST_F(NavlogCommand, ReserveRuleAndTheWarning) {
  const struct {
    const char* what;
    std::vector<const char*> args;
    const char* plan;  // PLAN.DAT's bytes, when there is one
    const char* reserve;
    const char* minimum;
    bool below;
  } kCases[] = {
      {"day", {"--usable", "14.5"}, nullptr, "Reserve 30 MIN, VFR by day", "14.5 GAL", false},
      {"day, below by a tenth", {"--usable", "14.4"}, nullptr, "Reserve 30 MIN", "14.5 GAL", true},
      {"night", {"--night", "--usable", "16"}, nullptr, "Reserve 45 MIN, VFR at night", "16.6 GAL", true},
      {"IFR plan", {}, "IFR,N123,C172,W/R,PILOT,555,ADDR,ORL\r\n", "Reserve 45 MIN, IFR", "16.6 GAL", false},
      {"VFR plan", {}, "VFR,N123,C172,W/R,PILOT,555,ADDR,ORL\r\n", "Reserve 30 MIN", "14.5 GAL", false},
      {"given over the plan", {"--reserve", "60"}, "IFR,N123,C172,W/R,PILOT,555,ADDR,ORL\r\n",
       "Reserve 60 MIN, as given", "18.7 GAL", false},
      // A given flow is the flow of the trip too: 5.4 + 4.6, climb 0.8, reserve 4.5.
      {"flow given", {"--flow", "9", "--usable", "15.3"}, nullptr, "Reserve 30 MIN", "15.3 GAL", false},
      {"flow given, below", {"--flow", "9", "--usable", "15"}, nullptr, "Reserve 30 MIN", "15.3 GAL", true},
      {"reserve below the legal one", {"--reserve", "20"}, nullptr,
       "below the 14 CFR 91.151 minimum (30 MIN)", "13.1 GAL", false},
      {"IFR below the legal one", {"--reserve", "30"}, "IFR,N123,C172,W/R,PILOT,555,ADDR,ORL\r\n",
       "below the 14 CFR 91.167 minimum (45 MIN)", "14.5 GAL", false},
      {"IFR without the alternate", {}, "IFR,N123,C172,W/R,PILOT,555,ADDR,ORL\r\n",
       "fuel to the alternate not included", "16.6 GAL", false},
      // PBI to MLB is 90 NM at 120 kt: 45 min, 6.375 -> 6.4 gal; 9.4 + 0.8 + 6.4 + 6.4.
      {"IFR with the alternate", {"--alternate", "mlb"}, "IFR,N123,C172,W/R,PILOT,555,ADDR,ORL\r\n",
       "Alternate MLB: 90 NM at 120 KT, 45 MIN", "23.0 GAL", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir / "PLAN.DAT");
    if (c.plan) dir.Put("PLAN.DAT", c.plan);
    std::vector<const char*> args = {"--navlog", "-o", "nav.pdf"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("ORL-PBI");
    ASSERT_EQ(Run(args), 0) << err.str();
    const std::string text = PdfText(dir, dir.Get("nav.pdf"));
    EXPECT_NE(text.find(c.reserve), std::string::npos) << text;
    EXPECT_NE(text.find("MINIMUM FUEL AT DEPARTURE"), std::string::npos);
    const std::size_t at = text.find("MINIMUM FUEL AT DEPARTURE");
    EXPECT_NE(text.find(c.minimum, at), std::string::npos) << text;
    EXPECT_EQ(text.find("FUEL BELOW LEGAL RESERVE") != std::string::npos, c.below) << text;
    EXPECT_EQ(text.find("fuel to the alternate not included") != std::string::npos,
              c.plan && c.plan[0] == 'I' && std::string(c.what).find("with the") == std::string::npos)
        << text;
  }
}

TEST_F(NavlogCommand, FuelThatRunsOutIsNamedByItsLeg) {
  // Climb 0.8 gal, then legs of 0.0, 5.1 and 4.3: 9.4 + 0.8 = 10.2 used.
  const struct {
    const char* usable;
    const char* exhausted;  // the page's and standard error's words, or none
    const char* left;
  } kCases[] = {
      {"8", "FUEL EXHAUSTED ON LEG 3", "-2.2"},     // 8 - 0.8 - 9.4
      {"5.5", "FUEL EXHAUSTED ON LEG 2", "-0.4"},   // 5.5 - 0.8 - 5.1
      {"0.5", "FUEL EXHAUSTED ON LEG 1", "-0.3"},   // dry in the climb
      {"10.1", "FUEL EXHAUSTED ON LEG 3", "-0.1"},  // a tenth short
      {"10.2", nullptr, "0.0"},                     // none left, none missing
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.usable);
    ASSERT_EQ(Run({"--navlog", "--usable", c.usable, "-o", "nav.pdf", "ORL-PBI"}), 0) << err.str();
    const std::string text = PdfText(dir, dir.Get("nav.pdf"));
    if (c.exhausted) {
      EXPECT_NE(text.find(c.exhausted), std::string::npos) << text;
      EXPECT_EQ(err.str(), std::string("qelvor-export: ") + c.exhausted + " (" + c.left + " GAL LEFT at its end)\n");
    } else {
      EXPECT_EQ(text.find("FUEL EXHAUSTED"), std::string::npos) << text;
      EXPECT_NE(text.find("FUEL BELOW LEGAL RESERVE"), std::string::npos) << text;
      EXPECT_EQ(err.str(), "");
    }
  }
}

TEST_F(NavlogCommand, EveryFailureIsOneLineAndNothingIsWritten) {
  const struct {
    const char* what;
    std::vector<const char*> args;
    const char* message;
  } kCases[] = {
      {"no such log", {"NOPE-LOG"}, "flight log NOPE-LOG: not found"},
      {"flow of 0", {"--flow", "0", "ORL-PBI"}, "--flow 0: not a positive number"},
      {"negative usable", {"--usable", "-3", "ORL-PBI"}, "--usable -3: not a positive number"},
      {"usable not a number", {"--usable", "lots", "ORL-PBI"}, "not a positive number"},
      {"reserve nan", {"--reserve", "nan", "ORL-PBI"}, "not a positive number"},
      {"flow too large", {"--flow", "1e999", "ORL-PBI"}, "not a positive number"},
      {"flow with a unit", {"--flow", "8.5gph", "ORL-PBI"}, "not a positive number"},
      {"absurd flow", {"--flow", "1e300", "ORL-PBI"}, "--flow 1e300: more than 100 gal/h"},
      {"absurd usable", {"--usable", "2000.5", "ORL-PBI"}, "--usable 2000.5: more than 2000 gallons"},
      {"absurd reserve", {"--reserve", "601", "ORL-PBI"}, "--reserve 601: more than 600 minutes"},
      {"altitude not a number", {"--altitude", "5500ft", "--wind", "270/20", "ORL-PBI"}, "--altitude 5500ft: not a whole number"},
      {"wind without a slash", {"--altitude", "5500", "--wind", "27020", "ORL-PBI"}, "--wind 27020: not a wind DDD/SS"},
      {"wind from 400", {"--altitude", "5500", "--wind", "400/20", "ORL-PBI"}, "not a wind DDD/SS"},
      {"wind of two digits", {"--altitude", "5500", "--wind", "27/10", "ORL-PBI"}, "--wind 27/10: not a wind DDD/SS"},
      {"wind of one digit of speed", {"--altitude", "5500", "--wind", "270/5", "ORL-PBI"}, "not a wind DDD/SS"},
      {"wind stronger than the airspeed", {"--altitude", "5500", "--wind", "090/150", "ORL-PBI"},
       "no heading makes good the course"},
      {"no winds file", {"--altitude", "5500", "--winds", "FB.TXT", "ORL-PBI"}, "winds FB.TXT: not found"},
      {"an alternate not in the database", {"--alternate", "ZZZ", "ORL-PBI"},
       "waypoint ZZZ is not in the database of state FL"},
      {"altitude not whole", {"--altitude", "3500.5", "ORL-PBI"}, "--altitude 3500.5: not a whole number of feet"},
      {"altitude too high", {"--altitude", "60001", "ORL-PBI"}, "from 1 to 60000"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<const char*> args = {"--navlog", "-o", "nav.pdf"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(Run(args), 1);
    const std::string message = err.str();
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_FALSE(dir.Has("nav.pdf"));
  }
}

TEST_F(NavlogCommand, InputsThatAreNoRegularFileAreRefusedAtOnce) {
  // A FIFO nobody writes would hold an open for reading for ever.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  dir.Put("empty.txt", "");
  const struct {
    const char* what;
    const char* fifo;  // the working folder's file made a FIFO, or none
    std::string map;   // QELVOR_MAP
    const char* message;
  } kCases[] = {
      {"the map a folder", nullptr, dir.Path(), "a directory, not a file"},
      {"the map a device without end", nullptr, "/dev/zero", "not a regular file"},
      {"the map a FIFO", nullptr, dir / "pipe", "not a regular file"},
      {"the map empty", nullptr, dir / "empty.txt", "holds no boundary line"},
      {"the log a FIFO", "ORL-PBI", "", "flight log ORL-PBI: it is no file to read (a folder, a pipe or a device)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    if (c.fifo) {
      std::filesystem::remove(dir / c.fifo);
      ASSERT_EQ(::mkfifo((dir / c.fifo).c_str(), 0600), 0);
    }
    EnvironmentGuard mapFile("QELVOR_MAP", c.map.empty() ? nullptr : c.map.c_str());
    EXPECT_EQ(Run({"--navlog", "-o", "nav.pdf", "ORL-PBI"}), 1);
    const std::string message = err.str();
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_FALSE(dir.Has("nav.pdf"));
    if (c.fifo) std::filesystem::remove(dir / c.fifo);
    dir.Put("ORL-PBI", kLog);
  }
}

TEST_F(NavlogCommand, FailuresOfTheFilesAroundTheLog) {
  const struct {
    const char* what;
    const char* file;   // replaced
    const char* bytes;  // nullptr removes it
    const char* map;    // QELVOR_MAP
    const char* message;
  } kCases[] = {
      {"waypoint not in the database", "ORL-PBI",
       " 2 ,ORL,FL,ZZZ,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n", nullptr,
       "waypoint ZZZ is not in the database of state FL"},
      {"no configuration", "QELVOR.PRO", nullptr, nullptr, "QELVOR.PRO is not in "},
      {"a PLAN.DAT that breaks off", "PLAN.DAT", "IFR,N123\r\n", nullptr, "PLAN.DAT: it ends inside a record"},
      {"no speed in the log", "ORL-PBI",
       " 2 ,ORL,FL,PBI,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 0 ,?\r\n", nullptr, "no speed above 0"},
      {"ten legs, more than a route holds", "ORL-PBI",
       " 2 ,ORL,FL,PBI,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n"
       " 2 ,PBI,FL,ORL,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n"
       " 2 ,ORL,FL,PBI,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n"
       " 2 ,PBI,FL,ORL,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n"
       " 2 ,ORL,FL,PBI,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n"
       " 2 ,PBI,FL,ORL,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n"
       " 2 ,ORL,FL,PBI,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n"
       " 2 ,PBI,FL,ORL,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n"
       " 2 ,ORL,FL,PBI,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n"
       " 2 ,PBI,FL,ORL,FL, 1 , 1 , 1 , 1 ,,, 1 , 1 , 1 , 1 , 120 ,?\r\n",
       nullptr, "holds more than 9 legs"},
      {"boundary file missing", nullptr, nullptr, "/nonexistent/STATES.TXT", "state boundaries /nonexistent/STATES.TXT"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    if (c.file) {
      if (c.bytes) dir.Put(c.file, c.bytes);
      else std::filesystem::remove(dir / c.file);
    }
    EnvironmentGuard mapFile("QELVOR_MAP", c.map);
    EXPECT_EQ(Run({"--navlog", "-o", "nav.pdf", "ORL-PBI"}), 1);
    const std::string message = err.str();
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_FALSE(dir.Has("nav.pdf"));
    dir.Put("QELVOR.PRO", ConfigurationLine(DefaultConfiguration()));
    dir.Put("ORL-PBI", kLog);
    std::filesystem::remove(dir / "PLAN.DAT");
  }
}

// A forecast with the Orlando VORTAC, Palm Beach and Jacksonville (farther
// from every leg than the other two); Melbourne, nearest to legs 2 and 3,
// forecasts no wind as high as 5,500 ft and gives way.
constexpr const char* kForecast =
    "DATA BASED ON 021200Z\r\n"
    "VALID 021800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\r\n"
    "FT  3000    6000    9000\r\n"
    "MLB 3610\r\n"
    "ORL 2715 2720+10 2830+05\r\n"
    "PBI 0910 9900+14 1010+09\r\n"
    "JAX 3620 0120+10 0140+04\r\n";

TEST_F(NavlogCommand, EachLegFliesInTheWindOfItsNearestStation) {
  dir.Put("FB.TXT", kForecast);
  ASSERT_EQ(Run({"--navlog", "--altitude", "5500", "--winds", "FB.TXT", "--usable", "20", "-o", "nav.pdf", "ORL-PBI"}), 0)
      << err.str();
  const std::string text = PdfText(dir, dir.Get("nav.pdf"));
  // ORL at 5500: 270/15 and 270/20 -> 270/19; PBI at 5500: 090/10 to
  // calm. No temperature at 3000: 6000's difference from the standard
  // atmosphere (ISA 3.12 C there) carried down to 5500 (ISA 4.11 C): ORL
  // +10 -> 10.99, PBI +14 -> 14.99, ISA +6.9 and +10.9.
  for (const char* wanted :
       {"Wind at 5500 FT: forecast valid 021800Z (data of 021200Z)", "OAT +11 to +15 C, ISA +7 to +11",
        "(carried down from 6000 FT)",
        "legs 1-2 ORL, leg 3 PBI", "Times and fuel at each leg's ground speed in the wind"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;

  // No station of the database with a wind at the altitude: refused by name.
  dir.Put("FB.TXT", "FT  3000    6000\r\nABQ 3620 0120+10\r\nJAX 3620\r\n");
  EXPECT_EQ(Run({"--navlog", "--altitude", "5500", "--winds", "FB.TXT", "-o", "nav2.pdf", "ORL-PBI"}), 1);
  EXPECT_NE(err.str().find("no station with a wind at 5500 FT within 300 NM of leg 1 (ORL - VORL)"),
            std::string::npos)
      << err.str();
  EXPECT_FALSE(dir.Has("nav2.pdf"));
  // Above the forecast's top level no station has a wind, and the message
  // says why.
  dir.Put("FB.TXT", kForecast);
  EXPECT_EQ(Run({"--navlog", "--altitude", "9500", "--winds", "FB.TXT", "-o", "nav2.pdf", "ORL-PBI"}), 1);
  EXPECT_NE(err.str().find("9500 FT is above the winds forecast's top level, 9000 FT"), std::string::npos)
      << err.str();
  EXPECT_FALSE(dir.Has("nav2.pdf"));
  dir.Put("FB.TXT", std::string(kLongestWindsText + 1, ' '));
  EXPECT_EQ(Run({"--navlog", "--altitude", "5500", "--winds", "FB.TXT", "ORL-PBI"}), 1);
  EXPECT_NE(err.str().find("longer than any winds aloft forecast"), std::string::npos) << err.str();
}

TEST_F(NavlogCommand, TheFactsFileGivesFrequenciesAndElevations) {
  dir.Put("FACTS.TXT",
          "CYCLE\t2026-09-03\t2026-04-16\r\n"
          "FAA\tICAO\tSTATE\tELEV\tTPA\tUSE\tTOWER\tRWYLEN\tRWYWID\tRWYSURF\tCTAF\tUNICOM\tTWR\tGND\tATIS\r\n"
          "MLB\tKMLB\tFL\t33\t1000\tPU\tY\t10181\t150\tASPH\t118.2\t\t118.2\t121.0\t120.3\r\n"
          "ORL\tKORL\tFL\t113\t1113\tPU\tY\t6004\t150\tASPH\t118.7\t122.95\t118.7\t121.4\t127.25\r\n"
          "PBI\tKPBI\tFL\t19\t1000\tPU\tY\t10001\t150\tASPH\t119.1\t\t119.1\t121.9\t123.75\r\n");
  ASSERT_EQ(Run({"--navlog", "-o", "nav.pdf", "ORL-PBI"}), 0) << err.str();
  const std::string text = PdfText(dir, dir.Get("nav.pdf"));
  for (const char* wanted : {"DEPARTURE", "KORL", "ELEV 113 FT, TPA 1113 FT MSL", "DESTINATION", "KPBI",
                             "ELEV 19 FT, TPA 1000 FT MSL", "GROUND 121.9",
                             "airports of the 2026-09-03 NASR cycle, VORs of the 2026-04-16 cycle",
                             "118.2", "120.3", "119.1", "123.75"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
  // The alternate has a box of its own, called as on arrival: ATIS, tower,
  // ground.
  ASSERT_EQ(Run({"--navlog", "--alternate", "MLB", "-o", "alt.pdf", "ORL-PBI"}), 0) << err.str();
  const std::string alternate = PdfText(dir, dir.Get("alt.pdf"));
  for (const char* wanted : {"ALTERNATE", "KMLB", "ELEV 33 FT, TPA 1000 FT MSL", "ATIS/AWOS 120.3"})
    EXPECT_NE(alternate.find(wanted), std::string::npos) << wanted << "\n" << alternate;
  dir.Put("FACTS.TXT", "not a facts file\r\n");
  EXPECT_EQ(Run({"--navlog", "-o", "nav2.pdf", "ORL-PBI"}), 1);
  EXPECT_NE(err.str().find("FACTS.TXT"), std::string::npos) << err.str();
}

TEST_F(NavlogCommand, AnExpiredDatabaseIsNamedInTheHeaderAndOnStandardError) {
  dir.Put("FACTS.TXT", "CYCLE\t2026-09-03\t2026-04-16\r\n"
                       "FAA\tICAO\tSTATE\tELEV\tTPA\tUSE\tTOWER\tRWYLEN\tRWYWID\tRWYSURF\tCTAF\tUNICOM\tTWR\tGND\tATIS\r\n");
  platform_testing::EnvironmentGuard expired("QELVOR_TODAY", "2027-01-05");
  ASSERT_EQ(Run({"--navlog", "-o", "nav.pdf", "ORL-PBI"}), 0) << err.str();
  const std::string text = PdfText(dir, dir.Get("nav.pdf"));
  // The header wraps the sentence to the page: each part on the page.
  for (const char* part : {"VORs of the 2026-04-16 cycle; expired on 2026-10-01;", "VORs' cycle expired on 2026-05-14."})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_EQ(err.str(),
            "qelvor-export: the waypoint database's NASR cycle 2026-09-03 expired on 2026-10-01 (4 "
            "cycles behind): qelvor-data --nasr renews it from the FAA's current 28 Day NASR "
            "Subscription\n");
}

TEST_F(NavlogCommand, TheAirspaceOfTeterboroToAlbanyAt3500Feet) {
  for (const char* state : {"NJ", "NY"})
    dir.Put(std::string(state) + ".FIL", testing::ReadHostFile(testing::SourcePath(std::string("data/waypoints/") + state + ".FIL")));
  dir.Put("TEB-ALB", " 2 ,TEB,NJ,ALB,NY, 14 , 116 , 58 , 8.2 ,,, 27 , 116 , .58 , 8.2 , 120 ,?\r\n");
  ASSERT_EQ(Run({"--navlog", "--altitude", "3500", "-o", "nav.pdf", "TEB-ALB"}), 0) << err.str();
  const std::string text = PdfText(dir, dir.Get("nav.pdf"));
  const std::size_t list = text.find("AIRSPACE ALONG THE ROUTE");
  ASSERT_NE(list, std::string::npos) << text;
  for (const char* wanted :
       {"Airspace: NASR cycle 2026-04-16. Temporary flight restrictions are not included: check NOTAMs.",
        "LEG 1", "TEB - ALB", "TETERBORO CLASS D: two-way radio contact before entering",
        "SFC-2500 MSL", "inside on climb-out: two-way radio contact before entering;", "3500 MSL: above the ceiling", "NEW YORK CLASS B: ATC clearance required",
        "-7000 MSL", "3500 MSL: inside"})
    EXPECT_NE(text.find(wanted, list), std::string::npos) << wanted << "\n" << text.substr(list);
}

// The data folder's own airspace, which an import renews, before the
// shipped one; QELVOR_AIRSPACE before both; a damaged one there refused,
// never passed over for the shipped file.
TEST_F(NavlogCommand, TheDataFoldersAirspaceComesBeforeTheShippedOne) {
  const std::string renewed =
      "CYCLE 2026-10-29\n"
      "AREA\tCLASS_D\tRENEWED ORLANDO EXECUTIVE CLASS D\t0 SFC\t2600 MSL\t\n"
      "-81.40 28.50 -81.25 28.50 -81.25 28.60 -81.40 28.60\n"
      "CYCLE 2026-04-16\n"
      "AREA\tMOA\tSHIPPED TEST MOA\t500 AGL\t9000 MSL\t\n-80.5 27.0 -80.0 27.0 -80.0 27.5\n"
      "END 2 areas\n";
  const struct {
    const char* what;
    std::string own;       // the data folder's AIRSPACE.TXT; empty for none
    std::string variable;  // QELVOR_AIRSPACE; empty for none
    const char* wanted;    // in the page, or in the one line of a refusal
  } kCases[] = {
      {"the data folder's", renewed, "",
       "Airspace: Class B, C and D of NASR cycle 2026-10-29; special-use areas of NASR cycle 2026-04-16."},
      {"the shipped one without", "", "", "Airspace: NASR cycle 2026-04-16."},
      {"the variable's before the data folder's", renewed, testing::SourcePath("data/map/AIRSPACE.TXT"),
       "Airspace: NASR cycle 2026-04-16."},
      {"the data folder's cut short", renewed.substr(0, renewed.find("END")), "",
       "AIRSPACE.TXT: the file is cut short"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    if (c.own.empty()) std::filesystem::remove(dir / "AIRSPACE.TXT");
    else dir.Put("AIRSPACE.TXT", c.own);
    EnvironmentGuard file("QELVOR_AIRSPACE", c.variable.empty() ? nullptr : c.variable.c_str());
    const int status = Run({"--navlog", "-o", "nav.pdf", "ORL-PBI"});
    if (std::string(c.wanted).find("cut short") != std::string::npos) {
      EXPECT_EQ(status, 1);
      EXPECT_NE(err.str().find(c.wanted), std::string::npos) << err.str();
      continue;
    }
    ASSERT_EQ(status, 0) << err.str();
    const std::string text = PdfText(dir, dir.Get("nav.pdf"));
    EXPECT_NE(text.find(c.wanted), std::string::npos) << text;
    EXPECT_EQ(text.find("RENEWED ORLANDO") != std::string::npos, c.own == renewed && c.variable.empty()) << text;
  }
}

TEST_F(NavlogCommand, ABadAirspaceFileIsOneLine) {
  dir.Put("BROKEN.TXT", "CYCLE 2026-04-16\nAREA\tMOA\tX\t0 SFC\t5000 MSL\t\n1 2 3\n");
  const struct {
    std::string file;
    const char* message;
  } kCases[] = {
      {"/nonexistent/AIRSPACE.TXT", "airspace /nonexistent/AIRSPACE.TXT: No such file or directory (set QELVOR_AIRSPACE"},
      {dir / "BROKEN.TXT", "BROKEN.TXT: line 3: the ring ends half-way through a point"},
  };
  for (const auto& c : kCases) {
    EnvironmentGuard file("QELVOR_AIRSPACE", c.file.c_str());
    EXPECT_EQ(Run({"--navlog", "-o", "nav.pdf", "ORL-PBI"}), 1);
    const std::string message = err.str();
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_FALSE(dir.Has("nav.pdf"));
  }
}

TEST_F(NavlogCommand, AnArrivalAtNightTakesTheNightsReserve) {
  // ORL-PBI: 72 minutes climb included; PBI's evening civil twilight ends
  // at 2306Z on 5 January 2027.
  const struct {
    std::vector<const char*> args;
    std::vector<const char*> wanted;
    const char* absent;
  } kCases[] = {
      {{"--time", "2150", "--date", "270105"}, {"Reserve 30 MIN, VFR by day", "ETA 5 JAN 2302Z"}, "night arrival"},
      {{"--time", "2200", "--date", "270105"},
       {"Reserve 45 MIN, VFR at night (14 CFR 91.151)",
        "night arrival 2312Z, after civil twilight ends 2306Z", "NIGHT at 2312Z"},
       "below the 14 CFR"},
      {{"--time", "2200", "--date", "270105", "--reserve", "30"},
       {"Reserve 30 MIN, as given", "below the 14 CFR 91.151 minimum (45 MIN)", "night arrival 2312Z"},
       "VFR at night"},
      // --night and --reserve together: the given reserve held to the night's.
      {{"--night", "--reserve", "30"}, {"Reserve 30 MIN, as given", "below the 14 CFR 91.151 minimum (45 MIN)"},
       "night arrival"},
      {{"--night", "--reserve", "50"}, {"Reserve 50 MIN, as given"}, "below the 14 CFR"},
  };
  for (const auto& c : kCases) {
    std::vector<const char*> args = {"--navlog", "-o", "nav.pdf"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("ORL-PBI");
    SCOPED_TRACE(args[3]);
    ASSERT_EQ(Run(args), 0) << err.str();
    const std::string text = PdfText(dir, dir.Get("nav.pdf"));
    for (const char* wanted : c.wanted) EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
    EXPECT_EQ(text.find(c.absent), std::string::npos) << c.absent << "\n" << text;
  }
}

TEST_F(NavlogCommand, TheReportsAndForecastsOfTheEnds) {
  dir.Put("metar.txt", testing::ReadHostFile(testing::SourcePath("tests/fixtures/metar/ORL-LNA.TXT")));
  dir.Put("taf.txt", testing::ReadHostFile(testing::SourcePath("tests/fixtures/taf/ORL-LNA.TXT")));
  ASSERT_EQ(Run({"--navlog", "-o", "nav.pdf", "--time", "2200", "--date", "270105", "--metar", "metar.txt",
                 "--taf", "taf.txt", "ORL-PBI"}),
            0)
      << err.str();
  const std::string text = PdfText(dir, dir.Get("nav.pdf"));
  for (const char* wanted :
       {"DEPARTURE ORL (KORL)", "departing 5 JAN 2200Z", "METAR 5 JAN 2153Z, 0:07 before 2200Z",
        "KORL 052153Z 28010KT 10SM FEW045 24/14 A3002", "temperature 23.9 C, dew point 13.9 C",
        "TAF at 2200Z (issued 5 JAN 1730Z)", "DESTINATION PBI (KPBI)", "ETA 5 JAN 2312Z",
        "KPBI 052153Z 30009KT", "TAF at 2312Z (issued 5 JAN 1730Z)"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;

  const struct {
    std::vector<const char*> args;
    int status;
    const char* message;
  } kCases[] = {
      {{"--metar", "missing.txt"}, 1, "metar missing.txt: not found"},
      {{"--taf", "bad.txt"}, 1, "taf bad.txt: line 2: KORL: no valid period (DDHH/DDHH)"},
      {{"--time", "2460"}, 1, "--time 2460: not a time HHMM"},
      {{"--time", "930"}, 1, "--time 930: not a time HHMM"},
      {{"--time", "0930", "--date", "270229"}, 1, "--date 270229: not a date YYMMDD"},
      {{"--crosswind", "0"}, 1, "--crosswind 0: not a whole number of knots"},
  };
  dir.Put("bad.txt", "FTUS42 KMLB 051730\nTAF KORL 051730Z 27010KT P6SM=\n");
  for (const auto& c : kCases) {
    std::vector<const char*> args = {"--navlog", "-o", "bad.pdf"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("ORL-PBI");
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Run(args), c.status);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
    EXPECT_FALSE(dir.Has("bad.pdf"));
  }
}

TEST_F(NavlogCommand, UsageErrors) {
  EXPECT_EQ(Run({"--navlog"}), 2);
  EXPECT_NE(err.str().find("no flight log named"), std::string::npos);
  EXPECT_EQ(Run({"--navlog", "--date", "270105", "ORL-PBI"}), 2);
  EXPECT_NE(err.str().find("--date without --time"), std::string::npos);
  EXPECT_EQ(Run({"--navlog", "--gpx", "ORL-PBI"}), 2);
  EXPECT_EQ(Run({"--navlog", "--flow"}), 2);
  EXPECT_EQ(Run({"--navlog", "--wind", "270/20", "ORL-PBI"}), 2);
  EXPECT_NE(err.str().find("give --altitude FT"), std::string::npos);
  EXPECT_EQ(Run({"--navlog", "--altitude", "5500", "--wind", "270/20", "--winds", "FB", "ORL-PBI"}), 2);
  EXPECT_EQ(Run({"--navlog", "--alternate-state", "FL", "ORL-PBI"}), 2);
  EXPECT_EQ(Run({"--navlog", "--help"}), 0);
  EXPECT_NE(out.str().find("--usable GAL"), std::string::npos);
  EXPECT_FALSE(dir.Has("nav.pdf"));
}

}  // namespace
}  // namespace qelvor::exporting
