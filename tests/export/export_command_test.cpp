#include "export/export_command.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "export/export_command_fixture.h"
#include "route/airport_facts.h"
#include "route/waypoint_files.h"
#include "platform/scratch_dir.h"
#include "shell/configuration.h"
#include "shell/fields.h"
#include "support/program_run.h"

namespace qelvor::exporting {
namespace {

using platform_testing::EnvironmentGuard;
using platform_testing::ScratchDir;
using platform_testing::WorkingDirectoryGuard;

std::string LogLine(float count, const char* from, const char* to, float tc, float dist,
                    float mc) {
  return SavedLogLine(count, from, "FL", to, "FL", tc, dist, mc);
}

// A working directory with QELVOR.PRO (data path empty: the database is
// beside it), the fixture FL.FIL and a saved log ORL-PBI over a VOR.
class ExportCommand : public ExportCommandFixture {
 protected:
  ExportCommand()
      : ExportCommandFixture(LogLine(3, "ORL", "VORL", 212, 1, 215) +
                             LogLine(3, "VORL", "PBI", 145, 136, 150)) {}
};

TEST_F(ExportCommand, GpxRouteFollowsTheLogWithDatabasePositions) {
  ASSERT_EQ(Run({"ORL-PBI"}), 0) << err.str();
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.Parse(out.str().c_str()), tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* pt =
      doc.FirstChildElement("gpx")->FirstChildElement("rte")->FirstChildElement("rtept");
  // FL.FIL: ORL 28 32.7 / 81 19.9 west; VORL 28 32.56 / 81 20.10; PBI 26 40.99 / 80 5.74.
  const char* expected[][4] = {{"ORL", "28.545000", "-81.331667", "TC 212 DIST 1 NM MC 215"},
                               {"VORL", "28.542667", "-81.335000", "TC 145 DIST 136 NM MC 150"},
                               {"PBI", "26.683167", "-80.095667", nullptr}};
  for (const auto& e : expected) {
    ASSERT_NE(pt, nullptr);
    EXPECT_STREQ(pt->FirstChildElement("name")->GetText(), e[0]);
    EXPECT_STREQ(pt->Attribute("lat"), e[1]);
    EXPECT_STREQ(pt->Attribute("lon"), e[2]);
    const tinyxml2::XMLElement* cmt = pt->FirstChildElement("cmt");
    if (e[3]) EXPECT_STREQ(cmt->GetText(), e[3]);
    else EXPECT_EQ(cmt, nullptr);
    pt = pt->NextSiblingElement("rtept");
  }
  EXPECT_EQ(pt, nullptr);
}

TEST_F(ExportCommand, FlightPlanIntoAFile) {
  ASSERT_EQ(Run({"--fpl", "-o", "route.fpl", "ORL-PBI"}), 0) << err.str();
  EXPECT_EQ(out.str(), "");
  const std::string fpl = dir.Get("route.fpl");
  EXPECT_NE(fpl.find("<identifier>KORL</identifier>"), std::string::npos) << fpl;
  EXPECT_NE(fpl.find("<identifier>ORL</identifier>\n            <type>VOR</type>"),
            std::string::npos) << fpl;
  // The route name keeps to the letters the units take.
  EXPECT_NE(fpl.find("<route-name>ORL PBI</route-name>"), std::string::npos);
}

TEST_F(ExportCommand, EveryFailureIsOneLineAndNothingIsWritten) {
  struct Case {
    const char* what;
    std::vector<const char*> args;
    std::string log;         // replaces ORL-PBI when not empty
    bool removeConfiguration;
    const char* dataDrive;   // QELVOR.PRO's data drive when set
    const char* message;
  };
  std::string tenLegs;
  for (int i = 0; i < 10; ++i) tenLegs += LogLine(11, "ORL", "PBI", 1, 1, 1);
  // Nine good legs, then blanks no save ever wrote: far longer than a log.
  std::string padded;
  for (int i = 0; i < 9; ++i) padded += LogLine(10, "ORL", "PBI", 1, 1, 1);
  padded += std::string(1 << 20, ' ');
  const Case kCases[] = {
      {"no such log", {"-o", "out.gpx", "NOPE-LOG"}, "", false, nullptr,
       "flight log NOPE-LOG: not found"},
      {"short line", {"-o", "out.gpx", "ORL-PBI"}, " 2 ,ORL,FL,PBI,FL, 1 \r\n", false, nullptr,
       "flight log ORL-PBI: not a saved log"},
      {"ten legs", {"-o", "out.gpx", "ORL-PBI"}, tenLegs, false, nullptr,
       "flight log ORL-PBI: not a saved log"},
      {"far too long", {"-o", "out.gpx", "ORL-PBI"}, padded, false, nullptr,
       "flight log ORL-PBI: not a saved log"},
      {"no leg", {"-o", "out.gpx", "ORL-PBI"}, "\r\n\x1a", false, nullptr,
       "flight log ORL-PBI holds no leg"},
      {"unknown waypoint", {"-o", "out.gpx", "ORL-PBI"}, "", false, nullptr, nullptr},
      {"no configuration", {"-o", "out.gpx", "ORL-PBI"}, "", true, nullptr,
       "QELVOR.PRO is not in "},
      {"unmapped drive", {"-o", "out.gpx", "ORL-PBI"}, "", false, "Q:",
       "drive is not mapped"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    if (!c.log.empty()) dir.Put("ORL-PBI", c.log);
    if (std::string(c.what) == "unknown waypoint")
      dir.Put("ORL-PBI", LogLine(2, "ORL", "ZZZ", 1, 1, 1));
    if (c.removeConfiguration) std::filesystem::remove(dir / "QELVOR.PRO");
    if (c.dataDrive) {
      Configuration config = DefaultConfiguration();
      config.dataDrive = c.dataDrive;
      dir.Put("QELVOR.PRO", ConfigurationLine(config));
    }
    EXPECT_EQ(Run(c.args), 1);
    const std::string message = err.str();
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_NE(message.find(c.message ? c.message : "waypoint ZZZ is not in the database of state FL"),
              std::string::npos)
        << message;
    EXPECT_FALSE(dir.Has("out.gpx"));
    // Back to the good directory for the next case.
    dir.Put("QELVOR.PRO", ConfigurationLine(DefaultConfiguration()));
    dir.Put("ORL-PBI", LogLine(3, "ORL", "VORL", 212, 1, 215) + LogLine(3, "VORL", "PBI", 145, 136, 150));
  }
}

TEST_F(ExportCommand, AnExpiredDatabaseIsNamedOnThePageAndOnStandardError) {
  dir.Put("PLAN.DAT", "VFR,N67890,PA28/A,WHITE,J SMITH,,,ORL\r\n");
  dir.Put("FACTS.TXT", testing::ReadHostFile(testing::SourcePath("tests/fixtures/icao/FACTS.TXT")));
  const std::string date = TomorrowUtc();
  struct Case {
    std::vector<const char*> args;
    std::string page;     // what the document says of its cycle
    std::string comment;  // the ICAO message's line on standard error
  };
  const Case cases[] = {
      {{"-o", "doc", "ORL-PBI"},
       "<desc>Waypoint database: airports of the 2026-09-03 NASR cycle, VORs of the 2026-09-03 "
       "cycle; expired on 2026-10-01.</desc>",
       ""},
      {{"--fpl", "-o", "doc", "ORL-PBI"},
       "<!-- Waypoint database: airports of the 2026-09-03 NASR cycle, VORs of the 2026-09-03 "
       "cycle; expired on 2026-10-01. -->",
       ""},
      {{"--icao", "ORL-PBI", "--time", "1400", "--equipment", "S/C", "--date", date.c_str(),
        "--endurance", "2330", "--pob", "2", "-o", "doc"},
       "",
       "# ICAO identifiers from FACTS.TXT, FAA NASR cycle 2026-09-03, expired on 2026-10-01\n"},
  };
  const std::string notice =
      "qelvor-export: the waypoint database's NASR cycle 2026-09-03 expired on 2026-10-01 (4 "
      "cycles behind): qelvor-data --nasr renews it from the FAA's current 28 Day NASR "
      "Subscription\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    {
      platform_testing::EnvironmentGuard expired("QELVOR_TODAY", "2027-01-05");
      ASSERT_EQ(Run(c.args), 0) << err.str();
      EXPECT_NE(dir.Get("doc").find(c.page), std::string::npos) << dir.Get("doc");
      EXPECT_EQ(err.str(), c.comment + notice);
    }
    // In force: the page names its cycle alone, and standard error is quiet.
    ASSERT_EQ(Run(c.args), 0) << err.str();
    EXPECT_EQ(dir.Get("doc").find("expired"), std::string::npos) << dir.Get("doc");
    EXPECT_EQ(err.str().find("expired"), std::string::npos) << err.str();
  }
}

TEST_F(ExportCommand, DatabaseFilesAreReadOnlyUpToTheirBound) {
  dir.Put("PLAN.DAT", "VFR,N67890,PA28/A,WHITE,J SMITH,,,ORL\r\n");
  const std::string date = TomorrowUtc();
  const std::string stateFile = dir.Get("FL.FIL");
  const std::vector<const char*> icao = {"--icao", "ORL-PBI", "--time", "1400", "--equipment",
                                         "S/C", "--date", date.c_str(), "--endurance", "0430",
                                         "--pob", "2", "-o", "doc"};
  struct Case {
    const char* file;
    std::size_t size;  // the records, then zeros to this size (a sparse file)
    std::vector<const char*> args;
    const char* message;  // nullptr: exported
  };
  const Case cases[] = {
      {"FL.FIL", kMaxStateFileBytes, {"-o", "doc", "ORL-PBI"}, nullptr},
      {"FL.FIL", kMaxStateFileBytes + 1, {"-o", "doc", "ORL-PBI"},
       "qelvor-export: waypoint database FL.FIL: it is too large to be read\n"},
      {"FACTS.TXT", kMaxFactsBytes + 1, icao,
       "qelvor-export: FACTS.TXT is larger than 64 MiB: no facts file is that large\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.size));
    std::filesystem::remove(dir / "doc");
    dir.Put("FL.FIL", stateFile);
    dir.Put("FACTS.TXT", testing::ReadHostFile(testing::SourcePath("tests/fixtures/icao/FACTS.TXT")));
    std::filesystem::resize_file(dir / c.file, c.size);
    EXPECT_EQ(Run(c.args), c.message ? 1 : 0) << err.str();
    if (c.message) {
      EXPECT_EQ(err.str(), c.message);
      EXPECT_FALSE(dir.Has("doc"));
    } else {
      EXPECT_TRUE(dir.Has("doc")) << err.str();
    }
  }
}

TEST_F(ExportCommand, UsageErrors) {
  EXPECT_EQ(Run({}), 2);
  EXPECT_NE(err.str().find("usage: qelvor-export"), std::string::npos);
  EXPECT_EQ(Run({"--kml", "ORL-PBI"}), 2);
  EXPECT_EQ(Run({"-o"}), 2);
  EXPECT_EQ(Run({"-o", "", "ORL-PBI"}), 2);
  EXPECT_NE(err.str().find("-o needs a file name"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out.str().find("usage: qelvor-export"), std::string::npos);
  // An installed command works in the data folder, not the shell's directory.
  EXPECT_EQ(out.str().find("current directory"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("working folder (the data folder for an installed command, see Install)"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out.str(), "qelvor-export 1.0\n");
}

// PLAN.DAT as the defaults screen writes it.
const char* const kPlan = "VFR,N67890,PA28/A,WHITE/BLUE,J SMITH,555 1212,1 MAIN ST ORLANDO FL,ORL\r\n";

TEST_F(ExportCommand, IcaoMessageFromTheLogAndPlanDat) {
  dir.Put("PLAN.DAT", kPlan);
  dir.Put("FACTS.TXT", testing::ReadHostFile(testing::SourcePath("tests/fixtures/icao/FACTS.TXT")));
  const std::string date = TomorrowUtc();
  ASSERT_EQ(Run({"--icao", "ORL-PBI", "--time", "1400", "--equipment", "S/C", "--date",
                 date.c_str(), "--alternate", "mlb", "--remarks", "sightseeing", "--endurance",
                 "2100", "--pob", "2", "-o", "plan.txt"}),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "# ICAO identifiers from FACTS.TXT, FAA NASR cycle 2026-09-03\n");
  // The fixture log keeps 120 kt and a total time of 20 hours.
  EXPECT_EQ(dir.Get("plan.txt"),
            "(FPL-N67890-VG\n"
            "-PA28/L-S/C\n"
            "-KORL1400\n"
            "-N0120VFR DCT ORL DCT\n"
            "-KPBI2000 KMLB\n"
            "-DOF/" + date + " RMK/SIGHTSEEING)\n"
            "\n"
            "E/2100 P/2 A/WHITE BLUE C/J SMITH\n");
}

TEST_F(ExportCommand, IcaoFailuresAreOneLineAndWriteNothing) {
  struct Case {
    const char* what;
    const char* plan;  // PLAN.DAT, or none
    const char* log;
    std::vector<const char*> extra;
    const char* message;
  };
  const Case kCases[] = {
      {"no PLAN.DAT", nullptr, "ORL-PBI", {}, "PLAN.DAT is not in "},
      {"short PLAN.DAT", "VFR,N67890\r\n", "ORL-PBI", {},
       "PLAN.DAT holds fewer than its eight fields"},
      {"bad identification", "VFR,N1234567,PA28,,,,,\r\n", "ORL-PBI", {},
       "has 8 letters and digits"},
      {"IFR without a level", "IFR,N67890,PA28,,,,,\r\n", "ORL-PBI", {},
       "--level is required under IFR"},
      {"alternate not in the database", kPlan, "ORL-PBI", {"--alternate", "ZZ9"},
       "--alternate ZZ9: waypoint ZZ9 is not in the database of state FL"},
      {"no such log", kPlan, "NOPE", {}, "flight log NOPE: not found"},
      // What was given is shown on one line, escaped.
      {"a line feed in the remarks", kPlan, "ORL-PBI", {"--remarks", "a\nb"}, "--remarks: \"\\n\""},
      {"a control byte in the time", kPlan, "ORL-PBI", {"--time=1\x1b"}, "--time \"1\\x1B\""},
      {"a byte that is no UTF-8", kPlan, "ORL-PBI", {"--wake", "\xc3"}, "--wake \"\\xC3\""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir / "PLAN.DAT");
    if (c.plan) dir.Put("PLAN.DAT", c.plan);
    std::vector<const char*> args = {"--icao", c.log, "--time", "1400", "--equipment", "S/C",
                                     "-o", "plan.txt"};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(Run(args), 1);
    const std::string message = err.str();
    EXPECT_EQ(message.rfind("qelvor-export: ", 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(dir.Has("plan.txt"));
  }
  // An empty file name is refused, not taken for standard output.
  EXPECT_EQ(Run({"--icao", "ORL-PBI", "--time", "1400", "--equipment", "S/C", "-o", ""}), 2);
  EXPECT_NE(err.str().find("-o needs a file name"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
}

// An option is given with its value or left out: an empty value (an unset
// shell variable) is refused, never taken for the default.
TEST_F(ExportCommand, EveryEmptyValueIsRefused) {
  dir.Put("PLAN.DAT", kPlan);
  const char* const kOptions[] = {
      "--time",      "--date",      "--level",   "--equipment",  "--wake",      "--alternate",
      "--endurance", "--pob",       "--remarks", "--usable",     "--flow",      "--pbn",
      "--nav",       "--com",       "--dat",     "--type-text",  "--sur",       "--code",
      "--eet",       "--adiz",      "--change",  "--alternate2", "--radio",     "--survival",
      "--jackets",   "--dinghies",  "--sar-remarks", "--alternate-state", "--alternate2-state"};
  for (const char* option : kOptions) {
    for (const std::string value : {"", "  "}) {
      SCOPED_TRACE(std::string(option) + " '" + value + "'");
      EXPECT_EQ(Run({"--icao", "ORL-PBI", "--time", "1400", "--equipment", "S/C", "--pob", "1",
                     "--endurance", "2100", option, value.c_str(), "-o", "plan.txt"}),
                2);
      EXPECT_EQ(err.str().rfind("qelvor-export: " + std::string(option) +
                                    " needs a value; an empty one gives none (leave " + option +
                                    " out for the default)\n",
                                0),
                0u)
          << err.str();
      EXPECT_FALSE(dir.Has("plan.txt"));
    }
  }
  EXPECT_EQ(Run({"--icao", "ORL-PBI", "--date=", "--time", "1400"}), 2);
  EXPECT_NE(err.str().find("--date needs a value"), std::string::npos) << err.str();
}

// A log named by a path the working folder does not hold, or by something
// that is no file, is named with what is wrong in words.
TEST_F(ExportCommand, ALogThatCannotBeReadIsSaidInWords) {
  dir.Put("PLAN.DAT", kPlan);
  std::filesystem::create_directory(dir / "LOGS");
  const std::string outside = "its folder is not there; a log is named as the disk menu saved it"
                              " in " + dir.Path() + ", or by a path inside that folder";
  const struct {
    const char* log;
    std::string message;
  } kCases[] = {
      {"../run/TEB-BTV", outside},
      {"NOSUCH/TEB-BTV", outside},
      {"LOGS", "it is no file to read (a folder, a pipe or a device)"},
  };
  for (const auto& c : kCases) {
    for (const bool icao : {false, true}) {
      SCOPED_TRACE(std::string(c.log) + (icao ? " --icao" : " --gpx"));
      std::vector<const char*> args = {"--gpx", c.log};
      if (icao)
        args = {"--icao", c.log, "--time", "1400", "--equipment", "S/C", "--pob", "1",
                "--endurance", "2100"};
      EXPECT_EQ(Run(args), 1);
      EXPECT_EQ(err.str(), "qelvor-export: flight log " + std::string(c.log) + ": " + c.message +
                               "\n");
    }
  }
}

// An endurance inside the legal reserve is filed, with a warning on
// standard error (14 CFR 91.151: 30 minutes by day under VFR).
TEST_F(ExportCommand, AnEnduranceInsideTheReserveIsWarnedOf) {
  dir.Put("PLAN.DAT", kPlan);
  const std::string date = TomorrowUtc();
  ASSERT_EQ(Run({"--icao", "ORL-PBI", "--time", "1400", "--equipment", "S/C", "--date",
                 date.c_str(), "--pob", "1", "--endurance", "2015"}),
            0)
      << err.str();
  EXPECT_NE(out.str().find("E/2015 P/1"), std::string::npos) << out.str();
  EXPECT_EQ(err.str().substr(err.str().find('\n') + 1),
            "qelvor-export: warning: E/2015 leaves 15 minutes beyond the EET 2000; 14 CFR 91.151"
            " asks 30 by day under VFR (45 at night: --night)\n");
  ASSERT_EQ(Run({"--icao", "ORL-PBI", "--time", "1400", "--equipment", "S/C", "--date",
                 date.c_str(), "--pob", "1", "--endurance", "2040", "--night"}),
            0);
  EXPECT_NE(err.str().find("E/2040 leaves 40 minutes beyond the EET 2000; 14 CFR 91.151 asks 45"
                           " at night\n"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(Run({"--gpx", "--night", "ORL-PBI"}), 2);
  EXPECT_NE(err.str().find("--night belongs to --icao"), std::string::npos) << err.str();
}

TEST_F(ExportCommand, AMissingFileNamesTheFolderItWasLookedFor) {
  // The shell elsewhere, as for an installed command started in any folder.
  std::filesystem::current_path("/");
  const std::string folder = dir.Path();
  EXPECT_EQ(Run({"--icao", "ORL-PBI", "--time", "1400", "--equipment", "S/C"}), 1);
  EXPECT_EQ(err.str(), "qelvor-export: PLAN.DAT is not in " + folder +
                           ": save the flight-plan defaults first\n");
  std::filesystem::remove(dir / "QELVOR.PRO");
  EXPECT_EQ(Run({"ORL-PBI"}), 1);
  EXPECT_EQ(err.str(), "qelvor-export: QELVOR.PRO is not in " + folder + ": run qelsetup first\n");
}

TEST_F(ExportCommand, IcaoOptionsBelongToIcao) {
  EXPECT_EQ(Run({"--fpl", "--time", "1400", "ORL-PBI"}), 2);
  EXPECT_NE(err.str().find("--time belongs to --icao"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"--icao", "ORL-PBI", "--time"}), 2);
  EXPECT_NE(err.str().find("--time needs a value"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace qelvor::exporting
