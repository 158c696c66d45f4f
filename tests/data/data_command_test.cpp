// qelvor-data on a data folder: what it says of the cycle, what it refuses,
// what it reports first, and one writer at a time.

#include "data/data_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "renewal/database_update.h"
#include "nasr/nasr_fixture.h"
#include "platform/files/dos_files.h"
#include "platform/files/folder_transaction.h"

namespace qelvor::data::testing {
namespace {

using platform_testing::ScratchDir;
namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Command(const std::string& dataFolder, std::vector<std::string> words,
                CalendarDate today = {2026, 9, 10}, std::ostream* errStream = nullptr) {
  std::vector<const char*> argv{"qelvor-data"};
  for (const std::string& w : words) argv.push_back(w.c_str());
  std::ostringstream out, err;
  DataCommandFiles files;
  files.boundaries = std::string(QELVOR_SOURCE_DIR) + "/data/boundaries/STATES.POL";
  files.dataFolder = [dataFolder] { return dataFolder; };
  files.today = [today] { return today; };
  const int status = RunDataCommand(static_cast<int>(argv.size()), argv.data(), out,
                                    errStream != nullptr ? *errStream : err, files);
  return {status, out.str(), err.str()};
}

// Every file under a folder with its bytes, but the lock file.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == kFolderLockName) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

void Edit(std::string& table, const std::string& from, const std::string& to) {
  const std::size_t at = table.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  table.replace(at, from.size(), to);
}

// A data folder of the fixture's cycle with a strip of the pilot's.
struct DataFolder {
  ScratchDir dir;
  std::string folder = dir / "data";
  DataFolder(const Tables& tables = FixtureTables()) {
    dir.MakeDirs("data");
    const Download first = WriteDownload(dir, "first", tables);
    const Outcome run = Command(folder, {"--nasr", first.folder});
    EXPECT_EQ(run.status, 0) << run.err;
    dir.Put("data/FL.FIL", dir.Get("data/FL.FIL") + "QQX,MY STRIP,28,1.00,81,2.00,6,\r\n");
  }
  std::string Next(const std::string& name, const Tables& tables) const {
    return WriteDownload(dir, name, tables).folder;
  }
};

TEST(DataCommand, StatusSaysWhetherTheCycleIsInForce) {
  DataFolder data;
  struct Case {
    CalendarDate today;
    const char* tail;  // after "NASR cycle 2026-09-03 (navaids ...)"
  };
  const Case cases[] = {
      {{2026, 9, 3}, ""},
      {{2026, 9, 30}, ""},  // the 28th day is its last
      {{2026, 10, 1}, ", expired on 2026-10-01, 1 cycle behind"},
      {{2026, 12, 1}, ", expired on 2026-10-01, 3 cycles behind"},
      {{2026, 8, 20}, ", not in force until 2026-09-03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(IsoDate(c.today));
    const Outcome run = Command(data.folder, {"--status"}, c.today);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, data.folder + ": NASR cycle 2026-09-03" + c.tail + "\n");
  }
}

TEST(DataCommand, APreviewIsSaidToHoldFromItsDateAndTheCycleInForceStillComesBack) {
  DataFolder data;
  const std::string preview = data.Next("preview", FixtureTables("2026/10/01"));
  const Outcome in = Command(data.folder, {"--nasr", preview}, {2026, 9, 20});
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_NE(in.out.find("NASR cycle 2026-10-01 is a preview: it holds from 2026-10-01\n"),
            std::string::npos)
      << in.out;
  // The cycle in force is not "older" than a preview: no --force is needed.
  const Outcome back = Command(data.folder, {"--nasr", data.Next("current", FixtureTables())},
                               {2026, 9, 20});
  EXPECT_EQ(back.status, 0) << back.err;
  EXPECT_NE(Command(data.folder, {"--status"}, {2026, 9, 20}).out.find("cycle 2026-09-03\n"),
            std::string::npos);
  // An older cycle than one in force is refused as before.
  const Outcome older = Command(data.folder, {"--nasr", data.Next("older", FixtureTables("2026/08/06"))},
                                {2026, 9, 20});
  EXPECT_EQ(older.status, 1);
}

TEST(DataCommand, TheSameCycleAgainChangesNothing) {
  DataFolder data;
  const auto before = Snapshot(data.folder);
  const Outcome run = Command(data.folder, {"--nasr", data.Next("again", FixtureTables())});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "NASR cycle 2026-09-03 is already in place in " + data.folder +
                         ": nothing changed\n");
  EXPECT_EQ(Snapshot(data.folder), before);
}

TEST(DataCommand, TheReportLeadsWithWhatAPilotActsOn) {
  DataFolder data;
  data.dir.Put("data/FL.FIL", data.dir.Get("data/FL.FIL") + "X04,my apopka,28,42.5,81,35,6,\r\n");
  Tables next = FixtureTables("2026/10/01", "112.25");
  std::string& apt = next["APT_BASE.csv"];
  Edit(apt, "\"BOB SIKES, CRESTVIEW\"", "\"BOB SIKES CRESTVIEW FIELD\"");
  Edit(apt, "28.5454625,-81.33293055", "28.5554625,-81.33293055");  // 0.6 NM north
  Edit(apt, "\"2026/10/01\",\"A\",\"AK\",\"FAI\",", "\"2026/10/01\",\"A\",\"AK\",\"FAJ\",");
  Edit(next["FRQ.csv"], "118.7,\"CTAF\"", "118.75,\"CTAF\"");
  const Outcome run = Command(data.folder, {"--nasr", data.Next("next", next)}, {2026, 10, 2});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string lines[] = {
      "VORs gone: 0\n",
      "VOR frequencies changed: 1\n  FL VORL ORLANDO VORTAC 112.2 -> 112.25\n",
      "Airports closed: 1\n  AK FAI FAIRBANKS INTL\n",
      "Airports new: 1\n  AK FAJ FAIRBANKS INTL\n",
      "Airports renamed: 1\n  FL CEW BOB SIKES CRESTVIEW -> BOB SIKES CRESTVIEW FIELD\n",
      "Airports moved more than 0.1 NM: 1\n  FL ORL ORLANDO EXEC 0.6 NM\n",
      "Airport frequencies changed: 1\n  FL ORL CTAF 118.7 -> 118.75\n",
      "The pilot's waypoints hiding the FAA's: 1\n  FL X04 my apopka at 28 42.5 N 81 35 W hides "
      "the FAA's ORLANDO APOPKA at 28 42.43 N 81 34.90 W\n",
      "The pilot's waypoints kept: 2\n",
      "State  airports before -> after",
  };
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t found = run.out.find(line, at);
    EXPECT_NE(found, std::string::npos) << "not in this place: " << line << "\n" << run.out;
    if (found != std::string::npos) at = found + line.size();
  }
}

// Eight more Florida fields, so a download without them loses most of its
// airports.
Tables WithMoreFlorida() {
  Tables t = FixtureTables();
  for (int i = 0; i < 8; ++i) {
    t["APT_BASE.csv"] += "\"2026/09/03\",\"A\",\"FL\",\"F" + std::to_string(10 + i) +
                         "\",\"OCALA\",\"US\",\"FIELD " + std::to_string(i) +
                         "\",\"O\",29.1" + std::to_string(i) +
                         ",-82.1,80,,,,\"PU\",\"NON-ATCT\",\"MARION\",\"FL\",\r\n";
  }
  return t;
}

TEST(DataCommand, ADownloadMuchSmallerThanTheDatabaseNeedsForce) {
  DataFolder data(WithMoreFlorida());
  Tables noHawaii = FixtureTables("2026/10/01");
  std::string& apt = noHawaii["APT_BASE.csv"];
  const std::size_t hawaii = apt.find("\"2026/10/01\",\"A\",\"HI\",\"OGG\"");
  ASSERT_NE(hawaii, std::string::npos);
  apt.erase(hawaii, apt.find('\n', hawaii) + 1 - hawaii);
  const std::string cut = data.Next("cut", noHawaii);
  const auto before = Snapshot(data.folder);
  const Outcome refused = Command(data.folder, {"--nasr", cut}, {2026, 10, 2});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err.substr(refused.err.find("qelvor-data: the download holds")),
            "qelvor-data: the download holds much less than the database in place: FL 3 of 11 "
            "airports, HI missing (1 airport, 0 VORs in place) (--force takes it anyway)\n");
  EXPECT_EQ(Snapshot(data.folder), before);
  const Outcome forced = Command(data.folder, {"--nasr", cut, "--force"}, {2026, 10, 2});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_NE(data.dir.Get("data/FL.FIL").find("QQX,MY STRIP"), std::string::npos);
}

TEST(DataCommand, NothingIsWrittenThroughALinkInTheDataFolder) {
  const char* const links[] = {"FL.FIL", "FACTS.TXT", "SHIPPED", "SHIPPED/FL.FIL"};
  for (const char* link : links) {
    SCOPED_TRACE(link);
    DataFolder data;
    data.dir.MakeDirs("outside/SHIPPED");
    const std::string path = data.folder + "/" + link;
    const std::string target = data.dir / (std::string("outside/") + link);
    fs::rename(path, target);
    fs::create_symlink(target, path);
    const std::string kept = fs::is_directory(target) ? "" : data.dir.Get(std::string("outside/") + link);
    const Outcome run = Command(data.folder, {"--nasr", data.Next("next", FixtureTables("2026/10/01"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("qelvor-data: " + path + " is a symbolic link;"), std::string::npos)
        << run.err;
    if (!kept.empty()) {
      EXPECT_EQ(data.dir.Get(std::string("outside/") + link), kept);
    }
  }
}

TEST(DataCommand, ADamagedFileIsRenewedWhenItHoldsNoneOfThePilotsElseNamed) {
  struct Case {
    const char* what;
    std::function<void(const ScratchDir&)> damage;
    int status;
    const char* says;  // in the output (status 0) or the error line
  };
  const std::string nul(5000, '\0');
  const Case cases[] = {
      {"NUL bytes after the shipped records",
       [&](const ScratchDir& d) {
         d.Put("data/HI.FIL", d.Get("data/HI.FIL") + nul);
       },
       0, "Damaged, renewed from the download: "},
      {"NUL bytes after the pilot's record",
       [&](const ScratchDir& d) { d.Put("data/FL.FIL", d.Get("data/FL.FIL") + nul); }, 1,
       "FL.FIL is damaged at line 6 and may hold the pilot's waypoints: mend it or move it away"},
      {"the record cut short",
       [&](const ScratchDir& d) {
         const std::string r = d.Get("data/SHIPPED/FL.FIL");
         d.Put("data/SHIPPED/FL.FIL", r.substr(0, r.size() - 20));
       },
       0, "Damaged, renewed from the download: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataFolder data;
    c.damage(data.dir);
    const auto before = Snapshot(data.folder);
    const Outcome run = Command(data.folder, {"--nasr", data.Next("next", FixtureTables("2026/10/01"))});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE((c.status == 0 ? run.out : run.err).find(c.says), std::string::npos)
        << run.out << run.err;
    if (c.status != 0) {
      EXPECT_EQ(Snapshot(data.folder), before);
      continue;
    }
    EXPECT_EQ(data.dir.Get("data/HI.FIL"), "OGG,KAHULUI,20,53.92,156,25.83,-9,\r\n");
    EXPECT_NE(data.dir.Get("data/FL.FIL").find("QQX,MY STRIP"), std::string::npos);
  }
}

TEST(DataCommand, ANewDatabaseThatDoesNotFitIsRefusedBeforeAnythingIsWritten) {
  DataFolder data;
  const auto before = Snapshot(data.folder);
  std::vector<const char*> argv{"qelvor-data", "--nasr", nullptr};
  const std::string next = data.Next("next", FixtureTables("2026/10/01"));
  argv[2] = next.c_str();
  std::ostringstream out, err;
  DataCommandFiles files;
  files.boundaries = std::string(QELVOR_SOURCE_DIR) + "/data/boundaries/STATES.POL";
  files.dataFolder = [&] { return data.folder; };
  files.freeSpace = [](const std::string&) { return std::optional<std::uint64_t>(8192); };
  EXPECT_EQ(RunDataCommand(3, argv.data(), out, err, files), 1);
  EXPECT_NE(err.str().find("qelvor-data: " + data.folder + ": not enough free space ("),
            std::string::npos)
      << err.str();
  EXPECT_EQ(Snapshot(data.folder), before);
}

// A stream that tells when something is written to it.
class Signalling : public std::stringbuf {
 public:
  explicit Signalling(std::function<void()> onWrite) : onWrite_(std::move(onWrite)) {}

 protected:
  int sync() override {
    if (onWrite_ && str().find("waiting") != std::string::npos) std::exchange(onWrite_, {})();
    return 0;
  }

 private:
  std::function<void()> onWrite_;
};

TEST(DataCommand, ASecondImportWaitsForTheFirstAndSaysSo) {
  DataFolder data;
  int held[2], release[2];
  ASSERT_EQ(::pipe(held), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The first writer: holds the lock until told to let go.
    const FolderLock lock = renewal::LockDatabase(data.folder);
    char byte = 'h';
    if (::write(held[1], &byte, 1) != 1) ::_exit(1);
    if (::read(release[0], &byte, 1) != 1) ::_exit(1);
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(held[0], &byte, 1), 1);
  Signalling buffer([&] {
    const char go = 'g';
    EXPECT_EQ(::write(release[1], &go, 1), 1);
  });
  std::ostream err(&buffer);
  const Outcome run = Command(data.folder, {"--nasr", data.Next("next", FixtureTables("2026/10/01"))},
                              {2026, 10, 2}, &err);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(run.status, 0) << buffer.str();
  EXPECT_NE(buffer.str().find("qelvor-data: another renewal of " + data.folder +
                              " is under way; waiting for it to finish\n"),
            std::string::npos)
      << buffer.str();
  for (int fd : {held[0], held[1], release[0], release[1]}) ::close(fd);
}

// True once some process waits for a flock on the file.
bool SomeoneWaitsFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  std::ifstream locks("/proc/locks");
  const std::string inode = ":" + std::to_string(st.st_ino) + " ";
  for (std::string line; std::getline(locks, line);) {
    if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos) return true;
  }
  return false;
}

TEST(DataCommand, AWaypointSavedDuringARenewalLandsInTheNewCyclesFile) {
  if (!fs::exists("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see the waiting writer";
  DataFolder data;
  const Download next = WriteDownload(data.dir, "next", FixtureTables("2026/10/01", "112.25"));
  FolderLock lock = renewal::LockDatabase(data.folder);
  DosFiles files({{'D', data.folder}}, data.folder);
  std::thread save([&] {
    std::string listing;
    AppendWaypoint(files, "D:\\", "FL", {"QQY", "SAVED MEANWHILE", "28", "1", "81", "2", "6", ""},
                   listing);
  });
  for (int i = 0; i < 20000 && !SomeoneWaitsFor(data.folder + "/" + kFolderLockName); ++i) {
    ::usleep(500);  // until the save blocks on the lock
  }
  EXPECT_TRUE(SomeoneWaitsFor(data.folder + "/" + kFolderLockName));
  // The renewal the save waits for, as the command makes it under its lock.
  const renewal::DatabaseUpdate update = renewal::PlanDatabaseUpdate(
      data.folder,
      renewal::DatabaseFiles{
          {{"FL.FIL", "VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.25\r\n"}},
          "CYCLE\t2026-10-01\r\n"},
      "");
  renewal::ApplyDatabaseUpdate(data.folder, update);
  lock = FolderLock();
  save.join();
  const std::string fl = data.dir.Get("data/FL.FIL");
  EXPECT_NE(fl.find("112.25\r\n"), std::string::npos) << fl;
  EXPECT_TRUE(fl.ends_with("QQY,SAVED MEANWHILE,28,1,81,2,6,\r\n")) << fl;
}

}  // namespace
}  // namespace qelvor::data::testing
