#include "export/navlog/navlog_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "disk/flight_log_files.h"
#include "export/export_command_fixture.h"
#include "export/navlog/navlog_model.h"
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

TEST(NavlogModel, EveryFigureAsTheLogHoldsIt) {
  RouteTables log;
  ReadFlightLog(kLog, log);
  ExportRoute route;
  route.name = "ORL-PBI";
  route.points = {{"ORL", "FL", "ORLANDO EXECUTIVE", 28.545, -81.3317},
                  {"VORL", "FL", "ORLANDO VORTAC", 28.5427, -81.335},
                  {"MLB", "FL", "MELBOURNE INTERNATIONAL", 28.102, -80.641},
                  {"PBI", "FL", "PALM BEACH INTERNATIONAL", 26.6832, -80.0957}};
  FuelRequest request;
  request.usable = 20;
  const Navlog navlog = BuildNavlog(log, route, PlanFuel(LoggedFlightOf(log), request), "24 DEC 2026");

  EXPECT_EQ(navlog.route, "ORL - VORL - MLB - PBI");
  EXPECT_EQ(navlog.trueAirspeed, "120");
  EXPECT_EQ(navlog.groundSpeed, "?");
  // from, to, frequency of the TO waypoint, TC, MC, distance, left to fly,
  // ETE, fuel, fuel aboard after the leg (20 less 0.8 of climb, less the
  // fuel so far).
  const std::vector<std::vector<std::string>> expected = {
      {"ORL", "VORL", "112.2", "214", "221", "0", "133", "5", "0.0", "19.2"},
      {"VORL", "MLB", "", "137", "144", "72", "61", "36", "5.1", "14.1"},
      {"MLB", "PBI", "", "164", "171", "61", "0", "31", "4.3", "9.8"},
  };
  ASSERT_EQ(navlog.rows.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const NavlogRow& r = navlog.rows[i];
    EXPECT_EQ((std::vector<std::string>{r.from, r.to, r.frequency, r.tc, r.mc, r.distance,
                                        r.remaining, r.ete, r.fuel, r.fuelLeft}),
              expected[i])
        << "leg " << i + 1;
  }
  EXPECT_EQ(navlog.totals.distance, "133");
  EXPECT_EQ(navlog.totals.ete, "1.12");
  EXPECT_EQ(navlog.totals.fuel, "9.4");
  EXPECT_TRUE(navlog.points[1].vor);
  EXPECT_FALSE(navlog.points[0].vor || navlog.points[2].vor || navlog.points[3].vor);
}

TEST(NavlogModel, LongIdentifiersAndFrequenciesAreCutToTheirColumns) {
  RouteTables log;
  ReadFlightLog(" 3 ,FARAWAYPT,FL,VORL,FL, 1 , 9 , 5 , 1 ,,116.800, 1 , 9 , .05 , 1 , 120 ,?\r\n"
                " 3 ,VORL,FL,ORL,FL, 1 , 1 , 1 , .1 ,116.800,, 1 , 10 , .06 , 1.1 , 120 ,?\r\n",
                log);
  ExportRoute route;
  route.name = "FARAWAYP";
  route.points = {{"FARAWAYPT", "FL", "FAR AWAY", 28.6, -81.3},
                  {"VORL", "FL", "ORLANDO VORTAC", 28.5427, -81.335},
                  {"ORL", "FL", "ORLANDO EXECUTIVE", 28.545, -81.3317}};
  const Navlog navlog = BuildNavlog(log, route, PlanFuel(LoggedFlightOf(log), {}), "");
  EXPECT_EQ(navlog.rows[0].from, "FARAWA");
  EXPECT_EQ(navlog.rows[0].frequency, "116.80");
  EXPECT_EQ(navlog.route, "FARAWAYPT - VORL - ORL");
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
       {"ORL - VORL - MLB - PBI", "TAS 120 KT", "GS ?",
        "WARNING - Verify all data and courses with current aviation publications", "2013 cycle",
        "Trip fuel (the log's total, without the climb)", "Fuel flow (worked out from the log's longest leg)",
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
  // Nine legs and the warning leave too little of the first page.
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
    ASSERT_EQ(Run({"--navlog", "--usable", c.usable, c.log}), 0) << err.str();
    EXPECT_EQ(PagesBeforeTheAirspace(dir, out.str()), c.pages) << c.log << " " << c.usable;
  }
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
      {"flow given", {"--flow", "10"}, nullptr, "Reserve 30 MIN", "15.3 GAL", false},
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
      {"altitude not whole", {"--altitude", "3500.5", "ORL-PBI"}, "--altitude 3500.5: not a whole number of feet"},
      {"altitude too high", {"--altitude", "60001", "ORL-PBI"}, "from 0 to 60000"},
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
        "SFC-2500 MSL", "3500 MSL: above the ceiling", "NEW YORK CLASS B: ATC clearance required",
        "-7000 MSL", "3500 MSL: inside"})
    EXPECT_NE(text.find(wanted, list), std::string::npos) << wanted << "\n" << text.substr(list);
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

TEST_F(NavlogCommand, UsageErrors) {
  EXPECT_EQ(Run({"--navlog"}), 2);
  EXPECT_NE(err.str().find("no flight log named"), std::string::npos);
  EXPECT_EQ(Run({"--navlog", "--reserve", "20", "--night", "ORL-PBI"}), 2);
  EXPECT_EQ(Run({"--navlog", "--gpx", "ORL-PBI"}), 2);
  EXPECT_EQ(Run({"--navlog", "--flow"}), 2);
  EXPECT_EQ(Run({"--navlog", "--help"}), 0);
  EXPECT_NE(out.str().find("--usable GAL"), std::string::npos);
  EXPECT_FALSE(dir.Has("nav.pdf"));
}

}  // namespace
}  // namespace qelvor::exporting
