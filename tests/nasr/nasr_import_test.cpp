// qelvor-data --nasr: a NASR download into the pilot's database.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "data/data_command.h"
#include "nasr/nasr_fixture.h"

namespace qelvor::data::testing {
namespace {

using platform_testing::ScratchDir;
namespace fs = std::filesystem;

// Every file under a folder with its bytes.
std::map<std::string, std::string> Snapshot(const ScratchDir& dir, const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir / folder)) {
    if (entry.is_regular_file()) {
      const std::string relative = fs::relative(entry.path(), dir.Path()).string();
      files[relative] = dir.Get(relative);
    }
  }
  return files;
}

std::string Lines(const std::string& bytes, std::string_view start) {
  std::string out;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    const std::string line = bytes.substr(at, end - at);
    if (line.starts_with(start)) out += line + "\n";
    at = end + 2;
  }
  return out;
}

constexpr char kFlorida[] =
    "CEW,BOB SIKES CRESTVIEW,30,46.73,86,31.33,4,\r\n"
    "ORL,ORLANDO EXEC,28,32.73,81,19.98,7,\r\n"
    "VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.2\r\n"
    "X04,ORLANDO APOPKA,28,42.43,81,34.90,7,\r\n";
constexpr char kAlaska[] =
    "ANC,STEVENS ANCHORAGE INTL,61,10.46,149,59.89,-14,\r\n"
    "FAI,FAIRBANKS INTL,64,48.91,147,51.37,-15,\r\n"
    "PAQ,WOODS PALMER MUNI,61,35.69,149,5.32,-14,\r\n"
    "VFAI,FAIRBANKS VORTAC,64,48.02,148,0.73,-15,108.2\r\n";
constexpr char kHawaii[] = "OGG,KAHULUI,20,53.92,156,25.83,-9,\r\n";
constexpr char kFacts[] =
    "CYCLE\t2026-09-03\r\n"
    "FAA\tICAO\tSTATE\tELEV\tTPA\tUSE\tTOWER\tRWYLEN\tRWYWID\tRWYSURF\tCTAF\tUNICOM\tTWR\tGND\tATIS"
    "\tATISNAV\tCD\tAPCH\tAPCHSECT\tDEP\tDEPSECT\r\n"
    "ANC\tPANC\tAK\t151\t\tPU\tY\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n"
    "FAI\tPAFA\tAK\t439\t\tPU\tY\t11800\t150\tASPH\t\t\t118.3\t121.9\t124.4\t\t\t\t\t\t\r\n"
    "PAQ\tPAAQ\tAK\t242\t\tPU\tN\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n"
    "CEW\t\tFL\t213\t\tPR\tN\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n"
    "ORL\tKORL\tFL\t113\t1113\tPU\tY\t6004\t150\tASPH\t118.7\t122.95\t118.7\t121.4\t127.25"
    "\t\t\t119.4\t\t119.4\t\r\n"
    "X04\t\tFL\t143\t\tPU\tN\t\t\t\t122.725\t\t\t\t\t\t\t\t\t\t\r\n"
    "OGG\tPHOG\tHI\t54\t\tPU\tY\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n"
    "STATE\tFAA\tRWY\tLEN\tWID\tSURF\tEND\tHDG\tDTHR\tTORA\tLDA\tRT\tTHR\tEND\tHDG\tDTHR\tTORA"
    "\tLDA\tRT\tTHR\r\n"
    "AK\tFAI\t02L/20R\t11800\t150\tASPH\t\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n"
    "FL\tORL\t07/25\t6004\t150\tASPH\t07\t67\t\t6004\t5604\tN\t106\t25\t247\t\t6004\t6004\tY\t110\r\n"
    "FL\tORL\t13/31\t4625\t100\tASPH\t13\t131\t\t\t\tN\t104\t31\t311\t\t\t\tY\t109\r\n";

TEST(NasrImport, FolderCsvZipAndSubscriptionGiveTheSameDatabase) {
  ScratchDir dir;
  const Download download = WriteDownload(dir, "cycle", FixtureTables());
  for (const std::string& path : {download.folder, download.csvZip, download.subscription}) {
    SCOPED_TRACE(path);
    const std::string data = "data-" + fs::path(path).filename().string();
    dir.MakeDirs(data);
    const Outcome run = Command(dir / data, {"--nasr", path});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.Get(data + "/FL.FIL"), kFlorida);
    EXPECT_EQ(dir.Get(data + "/AK.FIL"), kAlaska);
    EXPECT_EQ(dir.Get(data + "/HI.FIL"), kHawaii);
    EXPECT_EQ(dir.Get(data + "/FACTS.TXT"), kFacts);
    EXPECT_FALSE(fs::exists(dir / (data + "/ND.FIL")));  // an NDB is no VOR
    // A line per table while reading, with its count.
    EXPECT_NE(run.err.find("APT_BASE.csv: 9 rows"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("FRQ.csv: 12 rows"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("NASR cycle 2026-09-03"), std::string::npos) << run.out;
  }
}

TEST(NasrImport, TheShippedBuildWritesTheSameFiles) {
  ScratchDir dir;
  const Download download = WriteDownload(dir, "cycle", FixtureTables());
  dir.MakeDirs("data");
  ASSERT_EQ(Command(dir / "data", {"--nasr", download.subscription}).status, 0);
  const Outcome built = Command("", {"--nasr", download.folder, "--out", dir / "shipped"});
  ASSERT_EQ(built.status, 0) << built.err;
  for (const char* file : {"FL.FIL", "AK.FIL", "HI.FIL", "FACTS.TXT"}) {
    EXPECT_EQ(dir.Get(std::string("shipped/") + file), dir.Get(std::string("data/") + file)) << file;
  }
}

TEST(NasrImport, RefusalsLeaveTheDataFolderAsItWas) {
  ScratchDir dir;
  Tables noFrequency = FixtureTables();
  std::string& nav = noFrequency["NAV_BASE.csv"];
  nav.replace(nav.find("\"FREQ\""), 6, "\"FRQ\"");
  Tables noNavaids = FixtureTables();
  noNavaids.erase("NAV_BASE.csv");
  const Download good = WriteDownload(dir, "good", FixtureTables());
  const Download older = WriteDownload(dir, "older", FixtureTables("2026/08/06"));
  const Download missingColumn = WriteDownload(dir, "column", noFrequency);
  const Download missingTable = WriteDownload(dir, "table", noNavaids);
  std::string damaged = dir.Get("good-subscription.zip");
  damaged[damaged.size() / 2] ^= 0x55;
  dir.Put("damaged.zip", damaged);
  dir.Put("cut.zip", dir.Get("good-CSV.zip").substr(0, 300));

  dir.MakeDirs("data");
  ASSERT_EQ(Command(dir / "data", {"--nasr", good.subscription}).status, 0);
  dir.Put("data/FL.FIL", dir.Get("data/FL.FIL") + "QQX,MY STRIP,28,1.00,81,2.00,6,\r\n");
  const auto before = Snapshot(dir, "data");
  struct Case {
    std::string path;
    std::string says;
  };
  const Case cases[] = {
      {missingColumn.subscription, "NAV_BASE.csv has no column FREQ"},
      {missingColumn.folder, "NAV_BASE.csv has no column FREQ"},
      {missingTable.csvZip, "has no NAV_BASE.csv"},
      {missingTable.folder, "has no NAV_BASE.csv"},
      {dir / "damaged.zip", "damaged.zip"},
      {dir / "cut.zip", "cut.zip is not a readable zip"},
      {older.subscription, "older than the cycle in place 2026-09-03"},
      {dir / "nothing.zip", "no such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Outcome run = Command(dir / "data", {"--nasr", c.path});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    const std::string last = run.err.substr(run.err.rfind('\n', run.err.size() - 2) + 1);
    EXPECT_TRUE(last.starts_with("qelvor-data: ")) << run.err;
    EXPECT_EQ(Snapshot(dir, "data"), before);
  }
  // --dry-run tells what it would do and writes nothing; --force takes the
  // older cycle.
  const Outcome dry = Command(dir / "data", {"--nasr", older.folder, "--dry-run", "--force"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_NE(dry.out.find("Dry run: nothing written."), std::string::npos) << dry.out;
  EXPECT_NE(dry.out.find("FL QQX MY STRIP"), std::string::npos) << dry.out;
  EXPECT_EQ(Snapshot(dir, "data"), before);
  EXPECT_EQ(Command(dir / "data", {"--nasr", older.folder, "--force"}).status, 0);
  EXPECT_EQ(Lines(dir.Get("data/FACTS.TXT"), "CYCLE"), "CYCLE\t2026-08-06\n");
}

TEST(NasrImport, CarriesThePilotsWaypointsOverAndTellsWhatChanged) {
  ScratchDir dir;
  dir.MakeDirs("data");
  const Download first = WriteDownload(dir, "first", FixtureTables());
  ASSERT_EQ(Command(dir / "data", {"--nasr", first.csvZip}).status, 0);
  // The pilot saves a strip of his own and his own X04 in waypoint entry.
  dir.Put("data/FL.FIL", dir.Get("data/FL.FIL") +
                             "QQX,MY STRIP,28,1.00,81,2.00,6,\r\n"
                             "X04,my apopka,28,42.5,81,35,6,\r\n");
  const Download next = WriteDownload(dir, "next", FixtureTables("2026/10/01", "112.25"));
  const Outcome run = Command(dir / "data", {"--nasr", next.subscription});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(dir.Get("data/FL.FIL"),
            "CEW,BOB SIKES CRESTVIEW,30,46.73,86,31.33,4,\r\n"
            "ORL,ORLANDO EXEC,28,32.73,81,19.98,7,\r\n"
            "VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.25\r\n"
            "QQX,MY STRIP,28,1.00,81,2.00,6,\r\n"
            "X04,my apopka,28,42.5,81,35,6,\r\n");
  EXPECT_NE(run.out.find("FL VORL ORLANDO VORTAC 112.2 -> 112.25"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("The pilot's waypoints kept: 2"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("FL            5 ->     4            1 ->     1"), std::string::npos)
      << run.out;
  const Outcome status = Command(dir / "data", {"--status"});
  EXPECT_NE(status.out.find("NASR cycle 2026-10-01"), std::string::npos) << status.out;
}

}  // namespace
}  // namespace qelvor::data::testing
