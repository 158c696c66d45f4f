// The pilot's database copy renewed from a new set of shipped files.

#include "renewal/database_update.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

#include "disk/state_file.h"
#include "install/pilot_folder.h"
#include "platform/scratch_dir.h"

namespace qelvor::renewal {
namespace {

using platform_testing::DiskWithRoom;
using platform_testing::ScratchDir;

// The copy as the disk menu's sort left it: by name.
constexpr char kOldShipped[] =
    "ORL,ORLANDO EXEC,28,32.7,81,19.9,6,\r\n"
    "VCTY,CROSS CITY VORTAC,29,35.9,83,2.9,3,112.0\r\n"
    "VORL,ORLANDO VORTAC,28,32.6,81,20.1,6,112.2\r\n";
constexpr char kSortedCopy[] =
    "VCTY,CROSS CITY VORTAC,29,35.9,83,2.9,3,112.0\r\n"
    "QQX,MY STRIP,28,1,81,2,6,\r\n"
    "ORL,ORLANDO EXEC,28,32.7,81,19.9,6,\r\n"
    "VORL,ORLANDO VORTAC,28,32.6,81,20.1,6,112.2\r\n"
    "X04,PILOTS APOPKA,28,42,81,35,6,\r\n";
constexpr char kNewShipped[] =
    "ORL,ORLANDO EXEC,28,32.73,81,19.98,7,\r\n"
    "VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.25\r\n"
    "X04,ORLANDO APOPKA,28,42.43,81,34.90,7,\r\n";
constexpr char kRenewed[] =
    "QQX,MY STRIP,28,1,81,2,6,\r\n"
    "ORL,ORLANDO EXEC,28,32.73,81,19.98,7,\r\n"
    "VORL,ORLANDO VORTAC,28,32.56,81,20.10,7,112.25\r\n"
    "X04,PILOTS APOPKA,28,42,81,35,6,\r\n";
constexpr char kNewFacts[] = "CYCLE\t2026-09-03\t2026-04-16\r\nFAA\tICAO\r\n";

std::string Fingerprints(const std::string& state, const std::string& bytes) {
  std::string out;
  for (const WaypointTexts& r : StateFileRecords(bytes)) {
    out += state + " " + RecordFingerprint(r) + "\r\n";
  }
  return out;
}

TEST(DatabaseUpdate, AFolderFromBeforeTheRecordKeepsThePilotsWaypointsSorted) {
  ScratchDir dir;
  dir.MakeDirs("copy");
  dir.Put("copy/FL.FIL", kSortedCopy);
  dir.Put("copy/GA.FIL", "VXYZ,GONE VOR,33,0,84,0,5,110.0\r\n");
  const DatabaseFiles now{{{"FL.FIL", kNewShipped}}, kNewFacts};
  const std::string legacy =
      Fingerprints("FL", kOldShipped) + Fingerprints("GA", "VXYZ,GONE VOR,33,0,84,0,5,110.0\r\n");
  const DatabaseUpdate update = PlanDatabaseUpdate(dir / "copy", now, legacy);
  ASSERT_EQ(update.kept.size(), 2u);
  EXPECT_EQ(update.kept[0].texts.ident, "QQX");
  EXPECT_EQ(update.kept[1].texts.name, "PILOTS APOPKA");
  EXPECT_EQ(update.changes.vorFrequencies,
            (std::vector<std::string>{"FL VORL ORLANDO VORTAC 112.2 -> 112.25"}));
  EXPECT_EQ(update.changes.vorsGone,
            (std::vector<std::string>{"FL VCTY CROSS CITY VORTAC", "GA VXYZ GONE VOR"}));
  EXPECT_EQ(dir.Get("copy/FL.FIL"), kSortedCopy);  // planning writes nothing
  ApplyDatabaseUpdate(dir / "copy", update);
  EXPECT_EQ(dir.Get("copy/FL.FIL"), kRenewed);
  EXPECT_FALSE(std::filesystem::exists(dir / "copy/GA.FIL"));  // nothing of the pilot's in it
  EXPECT_EQ(dir.Get("copy/SHIPPED/FL.FIL"), kNewShipped);
  EXPECT_EQ(dir.Get("copy/FACTS.TXT"), kNewFacts);
  // From the record now, and a second renewal changes nothing.
  ApplyDatabaseUpdate(dir / "copy", PlanDatabaseUpdate(dir / "copy", now, ""));
  EXPECT_EQ(dir.Get("copy/FL.FIL"), kRenewed);
  EXPECT_FALSE(std::filesystem::exists(dir / "copy/SHIPPED/GA.FIL"));
}

// A process killed outright while it writes, at a cut after `room` bytes:
// the write function ends it with SIGKILL, which nothing can catch.
WriteFunction KilledAfter(std::size_t room) {
  return [room](int fd, const void* data, std::size_t size, off_t offset) mutable -> ssize_t {
    if (room == 0) ::raise(SIGKILL);
    const std::size_t n = std::min(room, size);
    room -= n;
    return ::pwrite(fd, data, n, offset);
  };
}

// Writes the update in a child that SIGKILL ends after `room` bytes.
void ApplyKilledAfter(const std::string& folder, const DatabaseUpdate& update, std::size_t room) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    try {
      ApplyDatabaseUpdate(folder, update, KilledAfter(room));
    } catch (...) {
    }
    ::_exit(0);  // not reached while the cut lies inside the files
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

TEST(DatabaseUpdate, ARenewalCutShortLeavesEveryFileWholeAndTheNextRunFinishes) {
  constexpr char kGeorgia[] = "ATL,ATLANTA INTL,33,38,84,26,5,\r\n";
  const DatabaseFiles now{{{"FL.FIL", kNewShipped}, {"GA.FIL", "ATL,ATLANTA INTL,33,38.4,84,25.7,5,\r\n"}},
                          kNewFacts};
  const std::string legacy = Fingerprints("FL", kOldShipped) + Fingerprints("GA", kGeorgia);
  // Room for the first file and part of the next, for every cut in turn,
  // by a full disk and by a kill.
  for (const bool kill : {false, true}) {
    for (std::size_t room : {0, 60, 150, 400, 100000}) {
      if (kill && room == 100000) continue;  // the whole renewal fits: nothing to kill
      SCOPED_TRACE(std::string(kill ? "killed" : "disk full") + " after " + std::to_string(room));
      ScratchDir dir;
      dir.MakeDirs("copy");
      dir.Put("copy/FL.FIL", kSortedCopy);
      dir.Put("copy/GA.FIL", kGeorgia);
      const DatabaseUpdate update = PlanDatabaseUpdate(dir / "copy", now, legacy);
      if (kill) {
        ApplyKilledAfter(dir / "copy", update, room);
      } else {
        try {
          ApplyDatabaseUpdate(dir / "copy", update, DiskWithRoom(room));
        } catch (const std::runtime_error&) {
        }
      }
      const std::string fl = dir.Get("copy/FL.FIL");
      const std::string ga = dir.Get("copy/GA.FIL");
      EXPECT_TRUE(fl == kSortedCopy || fl == kRenewed) << fl;
      EXPECT_TRUE(ga == kGeorgia || ga == now.stateFiles.at("GA.FIL")) << ga;
      ApplyDatabaseUpdate(dir / "copy", PlanDatabaseUpdate(dir / "copy", now, legacy));
      EXPECT_EQ(dir.Get("copy/FL.FIL"), kRenewed);
      EXPECT_EQ(dir.Get("copy/GA.FIL"), now.stateFiles.at("GA.FIL"));
      EXPECT_EQ(dir.Get("copy/SHIPPED/FACTS.TXT"), kNewFacts);
      // A killed write's temporary file is no state file: counted as one,
      // it would fail every later renewal.
      for (const auto& entry : std::filesystem::recursive_directory_iterator(dir / "copy"))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
  }
}

// The installed folder: its configuration, help file and database.
void PutInstalled(const ScratchDir& dir, const std::map<std::string, std::string>& stateFiles,
                  const std::string& facts) {
  dir.MakeDirs("share/waypoints");
  dir.Put("share/QELVOR.PRO", "7,1,15,11,1,14,4,3,Y,D:,,C:,\\");
  dir.Put("share/QELVOR.HLP", "help");
  for (const auto& [name, bytes] : stateFiles) dir.Put("share/waypoints/" + name, bytes);
  dir.Put("share/waypoints/FACTS.TXT", facts);
}

// Every file under a folder with its bytes, but the lock file, which is
// the renewal's own and stays.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == kFolderLockName) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

void PutAll(const std::string& folder, const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    std::filesystem::create_directories(std::filesystem::path(folder + "/" + name).parent_path());
    std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
  }
}

// How a renewal is cut short: a write that fails (a full disk, the
// file-size limit) or a signal, at a byte of the new files or before a
// step of the commit.
struct Interruption {
  const char* what;
  int signal;          // 0: the write fails with `error` instead
  int error;
  std::size_t room;    // bytes written before it
  int step;            // >= 0: at that step of the commit instead
};

WriteFunction CutAfter(const Interruption& cut) {
  return [cut, room = cut.room](int fd, const void* data, std::size_t size,
                                off_t offset) mutable -> ssize_t {
    if (cut.step < 0 && room == 0) {
      if (cut.signal != 0) ::raise(cut.signal);
      errno = cut.error;
      return -1;
    }
    const std::size_t n = std::min(room, size);
    room -= n;
    return ::pwrite(fd, data, n, offset);
  };
}

FolderChangeSteps StepsFor(const Interruption& cut) {
  FolderChangeSteps steps(cut.step >= 0 ? SystemWrite() : CutAfter(cut));
  if (cut.step >= 0) {
    steps.beforeEachStep = [cut, step = 0]() mutable {
      if (step++ == cut.step) ::raise(cut.signal);
    };
  }
  return steps;
}

// Runs `renew` in a child that the interruption may end; the child's own
// failure (a full disk) is no concern of the test, what it left is.
void RunCutShort(const std::function<void(const FolderChangeSteps&)>& renew,
                 const Interruption& cut) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    try {
      renew(StepsFor(cut));
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (cut.signal != 0) {
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == cut.signal) << status;
  }
}

TEST(DatabaseUpdate, ARenewalCutShortAnyHowIsOfOneCycleAfterTheNextStart) {
  constexpr char kGeorgiaOld[] = "ATL,ATLANTA INTL,33,38,84,26,5,\r\nVLGC,LA GRANGE VORTAC,33,3,85,12,5,115.2\r\n";
  constexpr char kGeorgiaNew[] = "ATL,ATLANTA INTL,33,38.4,84,25.7,5,\r\n";
  constexpr char kOldFacts[] = "CYCLE\t2026-04-16\r\nFAA\tICAO\r\n";
  constexpr char kPilots[] = "QQX,MY STRIP,28,1,81,2,6,\r\n";
  const DatabaseFiles cycleA{{{"FL.FIL", kOldShipped}, {"GA.FIL", kGeorgiaOld}}, kOldFacts};
  const DatabaseFiles cycleB{{{"FL.FIL", kNewShipped}, {"GA.FIL", kGeorgiaNew}}, kNewFacts};
  // The folder of each cycle, the pilot's strip in it, from clean renewals.
  ScratchDir clean;
  clean.MakeDirs("a");
  clean.Put("a/FL.FIL", std::string(kOldShipped) + kPilots);
  clean.Put("a/GA.FIL", kGeorgiaOld);
  const std::string legacy = Fingerprints("FL", kOldShipped) + Fingerprints("GA", kGeorgiaOld);
  ApplyDatabaseUpdate(clean / "a", PlanDatabaseUpdate(clean / "a", cycleA, legacy));
  const auto folderA = Snapshot(clean / "a");
  clean.MakeDirs("b");
  PutAll(clean / "b", folderA);
  ApplyDatabaseUpdate(clean / "b", PlanDatabaseUpdate(clean / "b", cycleB, ""));
  const auto folderB = Snapshot(clean / "b");
  ASSERT_NE(folderB.at("FL.FIL").find(kPilots), std::string::npos);

  std::vector<Interruption> cuts;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    for (const std::size_t room : {0, 60, 150, 400}) {
      cuts.push_back({strsignal(signal), signal, 0, room, -1});
    }
    for (int step = 0; step < 6; ++step) cuts.push_back({strsignal(signal), signal, 0, 0, step});
  }
  for (const std::size_t room : {0, 60, 150, 400, 100000}) {
    cuts.push_back({"full disk", 0, ENOSPC, room, -1});
    cuts.push_back({"file-size limit", 0, EFBIG, room, -1});
  }
  struct Direction {
    const char* what;
    const std::map<std::string, std::string>* from;
    const std::map<std::string, std::string>* to;
    const DatabaseFiles* set;
  };
  const Direction directions[] = {{"to the newer cycle", &folderA, &folderB, &cycleB},
                                  {"back to the older cycle", &folderB, &folderA, &cycleA}};
  for (const Direction& d : directions) {
    for (const bool atStart : {false, true}) {
      for (const Interruption& cut : cuts) {
        if (atStart && d.set == &cycleA) continue;  // the start renews only to a newer cycle
        SCOPED_TRACE(std::string(d.what) + (atStart ? ", at the start, " : ", by an import, ") +
                     cut.what + (cut.step >= 0 ? " before step " + std::to_string(cut.step)
                                               : " after " + std::to_string(cut.room) + " bytes"));
        ScratchDir dir;
        PutInstalled(dir, d.set->stateFiles, d.set->facts);
        dir.MakeDirs("pilot/WAYPOINTS");
        dir.Put("pilot/QELVOR.PRO", "7,1,15,11,1,14,4,3,Y,D:,,C:,\\");
        dir.Put("pilot/QELVOR.HLP", "help");
        const std::string copy = dir / "pilot/WAYPOINTS";
        PutAll(copy, *d.from);
        const std::function<void(const FolderChangeSteps&)> renew =
            [&](const FolderChangeSteps& steps) {
              if (atStart) {
                install::PreparePilotFolder(dir / "share", dir / "pilot", steps.write);
                return;
              }
              const FolderLock lock = LockDatabase(copy);
              ApplyDatabaseUpdate(copy, PlanDatabaseUpdate(copy, *d.set, ""), steps);
            };
        if (atStart && cut.step >= 0) continue;  // the start's seam is its writes
        RunCutShort(renew, cut);
        // Every file whole, of one cycle or the other.
        for (const auto& [name, bytes] : Snapshot(copy)) {
          if (name.starts_with(kStagingName)) continue;
          const bool known = (d.from->contains(name) && d.from->at(name) == bytes) ||
                             (d.to->contains(name) && d.to->at(name) == bytes);
          EXPECT_TRUE(known) << name << ":\n" << bytes;
        }
        // The next start finishes or undoes it: the folder is one cycle's.
        { const FolderLock lock = LockDatabase(copy); }
        const auto mended = Snapshot(copy);
        EXPECT_TRUE(mended == *d.from || mended == *d.to);
        // Records of a cycle cut short are never kept as the pilot's.
        {
          const FolderLock lock = LockDatabase(copy);
          const DatabaseUpdate again = PlanDatabaseUpdate(copy, *d.set, "");
          ASSERT_EQ(again.kept.size(), 1u);
          EXPECT_EQ(again.kept[0].texts.ident, "QQX");
          ApplyDatabaseUpdate(copy, again);
        }
        EXPECT_EQ(Snapshot(copy), *d.to);
      }
    }
  }
}

TEST(DatabaseUpdate, StartUpRenewsOnlyFromANewerInstalledCycle) {
  ScratchDir dir;
  PutInstalled(dir, {{"FL.FIL", kOldShipped}}, "CYCLE\t2026-04-16\r\nFAA\tICAO\r\n");
  install::PreparePilotFolder(dir / "share", dir / "pilot");
  const std::string copy = dir / "pilot/WAYPOINTS";
  dir.Put("pilot/WAYPOINTS/FL.FIL", dir.Get("pilot/WAYPOINTS/FL.FIL") + "QQX,MY STRIP,28,1,81,2,6,\r\n");
  // The package moves to a new cycle: the next start renews the copy.
  dir.Put("share/waypoints/FL.FIL", kNewShipped);
  dir.Put("share/waypoints/FACTS.TXT", kNewFacts);
  install::PreparePilotFolder(dir / "share", dir / "pilot");
  EXPECT_EQ(dir.Get("pilot/WAYPOINTS/FL.FIL"),
            std::string(kNewShipped) + "QQX,MY STRIP,28,1,81,2,6,\r\n");
  EXPECT_EQ(dir.Get("pilot/WAYPOINTS/FACTS.TXT"), kNewFacts);
  // A later cycle the pilot imported stays when the package is older.
  dir.Put("pilot/WAYPOINTS/FACTS.TXT", "CYCLE\t2026-10-01\r\nFAA\tICAO\r\n");
  dir.Put("pilot/WAYPOINTS/SHIPPED/FACTS.TXT", "CYCLE\t2026-10-01\r\nFAA\tICAO\r\n");
  dir.Put("pilot/WAYPOINTS/FL.FIL", "ORL,ORLANDO EXEC,1,1,1,1,1,\r\n");
  install::PreparePilotFolder(dir / "share", dir / "pilot");
  EXPECT_EQ(dir.Get("pilot/WAYPOINTS/FL.FIL"), "ORL,ORLANDO EXEC,1,1,1,1,1,\r\n");
}

TEST(DatabaseUpdate, TheStartLeavesOutAStateTheImportDidNotHoldAndNamesADamagedCopy) {
  ScratchDir dir;
  PutInstalled(dir, {{"FL.FIL", kOldShipped}, {"MP.FIL", "GSN,SAIPAN INTL,15,7.17,-145,-43.77,-2,\r\n"}},
               "CYCLE\t2026-04-16\r\nFAA\tICAO\r\n");
  install::PreparePilotFolder(dir / "share", dir / "pilot");
  const std::string copy = dir / "pilot/WAYPOINTS";
  // An import of a download without MP, taken with --force.
  ApplyDatabaseUpdate(copy, PlanDatabaseUpdate(copy, DatabaseFiles{{{"FL.FIL", kNewShipped}}, kNewFacts}, ""));
  ASSERT_FALSE(std::filesystem::exists(copy + "/MP.FIL"));
  // The next start leaves MP out: copied back, its records would count as the pilot's.
  install::PreparePilotFolder(dir / "share", dir / "pilot");
  EXPECT_FALSE(std::filesystem::exists(copy + "/MP.FIL"));

  // A damaged copy holding the pilot's record, when a renewal is due: one
  // line naming it, not an uncaught failure that ends every tool.
  dir.Put("pilot/WAYPOINTS/FL.FIL", dir.Get("pilot/WAYPOINTS/FL.FIL") +
                                        "QQX,MY STRIP,28,1,81,2,6,\r\n" + std::string(5000, '\0'));
  dir.Put("share/waypoints/FACTS.TXT", "CYCLE\t2026-10-01\r\nFAA\tICAO\r\n");
  try {
    install::PreparePilotFolder(dir / "share", dir / "pilot");
    ADD_FAILURE() << "a damaged copy was renewed over the pilot's record";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), copy + "/FL.FIL is damaged at line 5 and may hold the "
                                            "pilot's waypoints: mend it or move it away");
  }
}

TEST(DatabaseUpdate, TheAirspaceOfTheSetIsWrittenWithItAndTheFoldersOwnStaysWithout) {
  ScratchDir dir;
  dir.MakeDirs("copy");
  dir.Put("copy/AIRSPACE.TXT", "THE FOLDER'S OWN\r\n");
  const auto renew = [&](const DatabaseFiles& set) {
    const FolderLock lock = LockDatabase(dir / "copy");
    ApplyDatabaseUpdate(dir / "copy", PlanDatabaseUpdate(dir / "copy", set, ""));
  };
  renew(DatabaseFiles{{{"FL.FIL", kOldShipped}}, "CYCLE\t2026-04-16\r\n"});
  EXPECT_EQ(dir.Get("copy/AIRSPACE.TXT"), "THE FOLDER'S OWN\r\n");
  renew(DatabaseFiles{{{"FL.FIL", kNewShipped}}, kNewFacts, "FROM THE DOWNLOAD\r\n"});
  EXPECT_EQ(dir.Get("copy/AIRSPACE.TXT"), "FROM THE DOWNLOAD\r\n");
}

// A package of a later cycle brings its airspace too: the folder's own,
// from an import of an earlier cycle, gives way to it; a later one stays.
TEST(DatabaseUpdate, AnOlderAirspaceOfTheFolderGivesWayToTheInstalledOne) {
  struct Case { const char* own; bool stays; };
  for (const Case c : {Case{"# made by an import\nCYCLE 2026-01-22\nEND 0 areas\n", false},
                       Case{"# made by an import\nCYCLE 2026-10-29\nCYCLE 2026-04-16\nEND 0 areas\n", true}}) {
    ScratchDir dir;
    PutInstalled(dir, {{"FL.FIL", kOldShipped}}, "CYCLE\t2026-04-16\r\nFAA\tICAO\r\n");
    dir.MakeDirs("share/map");
    dir.Put("share/map/AIRSPACE.TXT", "# the installed airspace\nCYCLE 2026-04-16\nEND 0 areas\n");
    install::PreparePilotFolder(dir / "share", dir / "pilot");
    dir.Put("pilot/WAYPOINTS/AIRSPACE.TXT", c.own);
    dir.Put("share/waypoints/FL.FIL", kNewShipped);
    dir.Put("share/waypoints/FACTS.TXT", kNewFacts);
    install::PreparePilotFolder(dir / "share", dir / "pilot");
    EXPECT_EQ(std::filesystem::exists(dir / "pilot/WAYPOINTS/AIRSPACE.TXT"), c.stays) << c.own;
    EXPECT_EQ(dir.Get("pilot/WAYPOINTS/FACTS.TXT"), kNewFacts);
  }
}

}  // namespace
}  // namespace qelvor::renewal
