#include "export/export_command.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/scratch_dir.h"
#include "shell/configuration.h"
#include "shell/fields.h"
#include "support/program_run.h"

namespace qelvor::exporting {
namespace {

using platform_testing::EnvironmentGuard;
using platform_testing::ScratchDir;
using platform_testing::WorkingDirectoryGuard;

// One saved-log line as the disk menu writes it: 17 fields a leg.
std::string LogLine(float count, const char* from, const char* to, float tc, float dist,
                    float mc) {
  FieldWriter w;
  w.Number(count);
  w.Text(from);
  w.Text("FL");
  w.Text(to);
  w.Text("FL");
  for (float v : {tc, dist, 20.0f, 3.0f}) w.Number(v);
  w.Text("");
  w.Text("");
  for (float v : {mc, dist, 20.0f, 3.0f, 120.0f}) w.Number(v);
  w.Text("?");
  w.EndLine();
  return w.Bytes();
}

// A working directory with QELVOR.PRO (data path empty: the database is
// beside it), the fixture FL.FIL and a saved log ORL-PBI over a VOR.
class ExportCommand : public ::testing::Test {
 protected:
  ExportCommand() {
    Configuration c = DefaultConfiguration();
    dir.Put("QELVOR.PRO", ConfigurationLine(c));
    dir.Put("FL.FIL", testing::ReadHostFile(testing::SourcePath("tests/fixtures/waypoints/FL.FIL")));
    dir.Put("ORL-PBI", LogLine(3, "ORL", "VORL", 212, 1, 215) + LogLine(3, "VORL", "PBI", 145, 136, 150));
    std::filesystem::current_path(dir.Path());
  }

  int Run(std::vector<const char*> args) {
    args.insert(args.begin(), "qelvor-export");
    out.str("");
    err.str("");
    return RunExportCommand(static_cast<int>(args.size()), args.data(), out, err);
  }

  WorkingDirectoryGuard cwd;
  ScratchDir dir;
  EnvironmentGuard drive{"QELVOR_DRIVE_C", dir.Path().c_str()};
  std::ostringstream out, err;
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
       "QELVOR.PRO is not in the current directory"},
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

TEST_F(ExportCommand, UsageErrors) {
  EXPECT_EQ(Run({}), 2);
  EXPECT_NE(err.str().find("usage: qelvor-export"), std::string::npos);
  EXPECT_EQ(Run({"--kml", "ORL-PBI"}), 2);
  EXPECT_EQ(Run({"-o"}), 2);
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out.str().find("usage: qelvor-export"), std::string::npos);
  EXPECT_EQ(Run({"--version"}), 0);
  EXPECT_EQ(out.str(), "qelvor-export 1.0\n");
}

}  // namespace
}  // namespace qelvor::exporting
