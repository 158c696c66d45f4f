#include "platform/files/dos_files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/dos_names.h"
#include "platform/failure.h"
#include "platform/files/host_io.h"
#include "platform/scratch_dir.h"

namespace qelvor {
namespace {

using platform_testing::FailureNumber;
using platform_testing::DiskWithRoom;

// Drive C: is <tmp>/c, D: is <tmp>/d, E: is mapped to a directory that is
// not there (a drive without its disk). C:\WPT holds fl.fil in lower case.
class DosFilesTest : public ::testing::Test {
 protected:
  DosFilesTest() {
    tmp.MakeDirs("c/wpt");
    tmp.MakeDirs("d/x");
    tmp.Put("c/wpt/fl.fil", "ORL,ORLANDO\r\n");
  }

  DosFiles Files(std::string_view cwd = "c") {
    return DosFiles({{'C', tmp / "c"}, {'d', tmp / "d"}, {'E', tmp / "missing"}}, tmp / cwd);
  }

  platform_testing::ScratchDir tmp;
  platform_testing::WorkingDirectoryGuard cwdGuard;
};

std::string HostCwd() { return std::filesystem::current_path().string(); }

TEST_F(DosFilesTest, NamesMatchIgnoringCaseWithEitherSeparator) {
  DosFiles files = Files();
  for (const char* path : {"\\WPT\\FL.FIL", "/wpt/Fl.Fil", "C:\\WPT\\fl.fil", "wpt/FL.FIL",
                           "c:wpt\\fl.FIL", "\\WPT\\.\\..\\WPT\\FL.FIL", "..\\..\\WPT\\FL.FIL"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(files.FileExists(path));
    EXPECT_EQ(files.ReadFile(path), "ORL,ORLANDO\r\n");
  }
  EXPECT_EQ(files.HostPath("wpt\\FL.FIL"), tmp / "c/wpt/fl.fil");
  EXPECT_FALSE(files.FileExists("\\WPT\\GA.FIL"));
  EXPECT_FALSE(files.FileExists("\\WPT"));  // a directory is no file
  EXPECT_FALSE(files.FileExists("Q:\\FL.FIL"));
}

TEST_F(DosFilesTest, NewNamesAreUpperCaseExistingNamesKept) {
  DosFiles files = Files();
  files.WriteFile("wpt\\plan.dat", "x");
  files.AppendText("wpt/ga.fil", "ATL,ATLANTA");
  files.MakeDirectory("logs");
  files.WriteFile("Logs\\orl-pbi", "y");
  EXPECT_TRUE(tmp.Has("c/wpt/PLAN.DAT"));
  EXPECT_TRUE(tmp.Has("c/wpt/GA.FIL"));
  EXPECT_TRUE(tmp.Has("c/LOGS/ORL-PBI"));
  EXPECT_EQ(files.HostPath("wpt\\new.fil"), tmp / "c/wpt/NEW.FIL");

  // Rewriting and appending go to the file that is there, not a second one.
  files.WriteFile("WPT\\FL.FIL", "A\r\n");
  files.AppendText("WPT\\FL.FIL", "B\r\n");
  EXPECT_EQ(tmp.Get("c/wpt/fl.fil"), "A\r\nB\r\n");
  EXPECT_FALSE(tmp.Has("c/wpt/FL.FIL"));
}

TEST_F(DosFilesTest, CurrentDirectoryIsEmulatedPerDrive) {
  DosFiles files = Files();
  EXPECT_EQ(files.CurrentDrive(), 'C');
  EXPECT_EQ(files.CurrentDirectory(), "\\");

  ASSERT_TRUE(files.ChangeDirectory("wpt"));
  EXPECT_EQ(files.CurrentDirectory(), "\\WPT");
  EXPECT_EQ(HostCwd(), tmp / "c/wpt");  // children start where the user is
  EXPECT_EQ(files.ReadFile("fl.fil"), "ORL,ORLANDO\r\n");
  EXPECT_EQ(files.ReadFile("..\\WPT\\FL.FIL"), "ORL,ORLANDO\r\n");

  EXPECT_FALSE(files.ChangeDirectory("nosuch"));
  EXPECT_FALSE(files.ChangeDirectory("fl.fil"));
  EXPECT_FALSE(files.ChangeDirectory(""));
  EXPECT_FALSE(files.ChangeDirectory("Q:\\"));
  EXPECT_EQ(files.CurrentDirectory(), "\\WPT");

  ASSERT_TRUE(files.ChangeDirectory("..\\..\\.."));  // stops at the root
  EXPECT_EQ(files.CurrentDirectory(), "\\");
  ASSERT_TRUE(files.ChangeDirectory("\\wpt\\"));
  EXPECT_EQ(files.CurrentDirectory(), "\\WPT");

  // Another drive's directory changes without moving the current drive.
  ASSERT_TRUE(files.ChangeDirectory("D:\\x"));
  EXPECT_EQ(files.CurrentDrive(), 'C');
  EXPECT_EQ(HostCwd(), tmp / "c/wpt");

  files.SelectDrive("d:\\anything");
  EXPECT_EQ(files.CurrentDrive(), 'D');
  EXPECT_EQ(files.CurrentDirectory(), "\\X");
  EXPECT_EQ(HostCwd(), tmp / "d/x");
  files.WriteFile("here.txt", "z");
  EXPECT_TRUE(tmp.Has("d/x/HERE.TXT"));
  EXPECT_EQ(files.ReadFile("C:FL.FIL"), "ORL,ORLANDO\r\n");  // C:'s own directory

  for (const char* ignored : {"Q", "", "1"}) {  // unmapped: as DOS, nothing happens
    files.SelectDrive(ignored);
    EXPECT_EQ(files.CurrentDrive(), 'D') << ignored;
  }
  files.SelectDrive("c");
  EXPECT_EQ(files.CurrentDrive(), 'C');
  EXPECT_EQ(files.CurrentDirectory(), "\\WPT");
}

TEST_F(DosFilesTest, StartsOnTheDeepestDriveHoldingTheHostDirectory) {
  tmp.MakeDirs("d/x/y");
  DosFiles nested({{'C', tmp.Path()}, {'D', tmp / "d"}}, tmp / "d/x/y");
  EXPECT_EQ(nested.CurrentDrive(), 'D');
  EXPECT_EQ(nested.CurrentDirectory(), "\\X\\Y");

  DosFiles outside({{'C', tmp / "c"}, {'D', tmp / "d"}}, "/");
  EXPECT_EQ(outside.CurrentDrive(), 'C');
  EXPECT_EQ(outside.CurrentDirectory(), "\\");

  platform_testing::EnvironmentGuard drive("QELVOR_DRIVE_G", (tmp / "d").c_str());
  platform_testing::EnvironmentGuard c("QELVOR_DRIVE_C", nullptr);
  std::filesystem::current_path(tmp / "d/x");
  DosFiles fromEnvironment = DosFiles::FromEnvironment();
  EXPECT_EQ(fromEnvironment.CurrentDrive(), 'G');
  EXPECT_EQ(fromEnvironment.CurrentDirectory(), "\\X");
  EXPECT_EQ(fromEnvironment.HostPath("C:\\"), "/");
}

TEST_F(DosFilesTest, FailuresCarryTheNumbersUsersSee) {
  DosFiles files = Files();
  const auto read = [&](std::string_view path) { return [&files, path] { files.ReadFile(path); }; };
  struct Case {
    const char* what;
    std::function<void()> call;
    int expected;
  };
  const Case cases[] = {
      {"missing file", read("wpt\\ga.fil"), err::kFileNotFound},
      {"missing directory", read("nodir\\fl.fil"), err::kPathNotFound},
      {"file used as directory", read("wpt\\fl.fil\\x"), err::kPathNotFound},
      {"empty name", read(""), err::kBadFileName},
      {"extension only", read("wpt\\.FIL"), err::kBadFileName},
      {"wildcard", read("wpt\\*.FIL"), err::kBadFileName},
      {"question mark", read("F?.FIL"), err::kBadFileName},
      {"pipe", read("a|b"), err::kBadFileName},
      {"quote", read("a\"b"), err::kBadFileName},
      {"less than", read("a<b"), err::kBadFileName},
      {"control character", read("a\x01" "b"), err::kBadFileName},
      {"colon inside", read("wpt\\a:b"), err::kBadFileName},
      {"trailing separator", read("wpt\\"), err::kBadFileName},
      {"bad drive letter", read("1:\\X"), err::kBadFileName},
      {"unmapped drive", read("Q:\\FL.FIL"), err::kDiskNotReady},
      {"drive without its directory", read("E:\\FL.FIL"), err::kDiskNotReady},
      {"directory read as file", read("WPT"), err::kPathAccess},
      {"write into missing directory", [&] { files.WriteFile("nodir\\x", "x"); }, err::kPathNotFound},
      {"append to unmapped drive", [&] { files.AppendText("Z:X", "x"); }, err::kDiskNotReady},
      {"delete missing", [&] { files.DeleteFile("nosuch"); }, err::kFileNotFound},
      {"delete directory", [&] { files.DeleteFile("wpt"); }, err::kFileNotFound},
      {"make existing directory", [&] { files.MakeDirectory("WPT"); }, err::kPathAccess},
      {"list missing directory", [&] { files.ListFiles("nodir\\*.*"); }, err::kPathNotFound},
  };
  for (const Case& c : cases) EXPECT_EQ(FailureNumber(c.call), c.expected) << c.what;
}

TEST(ErrnoMapping, HostErrorsBecomeDosErrorNumbers) {
  const std::pair<int, int> cases[] = {
      {ENOENT, 53}, {ENOTDIR, 76}, {ENOSPC, 61}, {EDQUOT, 61},      {EACCES, 70},
      {EPERM, 70},  {EROFS, 70},   {EIO, 57},    {ENAMETOOLONG, 64}, {EISDIR, 75},
      {ENXIO, 71},  {ENOMEDIUM, 71}, {ELOOP, 57},
  };
  for (const auto& [host, dos] : cases) EXPECT_EQ(ErrorNumberForErrno(host), dos) << host;
}

TEST_F(DosFilesTest, ReadOnlyFileIsWriteProtectedEvenForRoot) {
  // A file without write bits is the DOS read-only attribute; checked by
  // mode, so it holds when the tests run as root.
  ::chmod((tmp / "c/wpt/fl.fil").c_str(), 0444);
  DosFiles files = Files();
  EXPECT_EQ(FailureNumber([&] { files.WriteFile("wpt\\fl.fil", "new"); }), err::kPermissionDenied);
  EXPECT_EQ(FailureNumber([&] { files.AppendText("wpt\\fl.fil", "new"); }), err::kPermissionDenied);
  EXPECT_EQ(FailureNumber([&] { files.DeleteFile("wpt\\fl.fil"); }), err::kPermissionDenied);
  EXPECT_EQ(files.ReadFile("wpt\\fl.fil"), "ORL,ORLANDO\r\n");
}

TEST_F(DosFilesTest, UnwritableDirectoryIsWriteProtected) {
  // Each way a directory can refuse new files, each in a child process:
  // root writes into any directory by its mode, so as root the directory is
  // a read-only mount of its own (in a private mount namespace) or the
  // child gives up root for a user who does not own it.
  const std::string wpt = tmp / "c/wpt";
  struct Way {
    const char* what;
    bool asRoot;
    std::function<std::string()> protect;  // "" when done, else why not
  };
  const Way ways[] = {
      {"directory without write bits", false,
       [&] { return ::chmod(wpt.c_str(), 0555) == 0 ? "" : "chmod failed"; }},
      {"read-only mount", true,
       [&]() -> std::string {
         if (::unshare(CLONE_NEWNS) != 0) return "no mount namespace";
         if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             ::mount(wpt.c_str(), wpt.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
             ::mount(nullptr, wpt.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
           return "no read-only bind mount";
         return "";
       }},
      {"another user", true,
       [&]() -> std::string {
         for (const std::string& dir : {tmp.Path(), tmp / "c", wpt}) ::chmod(dir.c_str(), 0755);
         if (::setgid(65534) != 0 || ::setuid(65534) != 0) return "cannot drop root";
         return "";
       }},
  };
  const bool root = ::geteuid() == 0;
  int ran = 0;
  for (const Way& way : ways) {
    if (way.asRoot != root) continue;
    const platform_testing::ChildResult child = platform_testing::RunInChild([&] {
      const std::string refused = way.protect();
      if (!refused.empty()) return "skipped: " + refused;
      DosFiles files = Files();
      return std::to_string(FailureNumber([&] { files.WriteFile("wpt\\new.fil", "x"); })) + " " +
             std::to_string(FailureNumber([&] { files.AppendText("wpt\\new.fil", "x"); })) + " " +
             std::to_string(FailureNumber([&] { files.MakeDirectory("wpt\\sub"); }));
    });
    ASSERT_EQ(child.ended, "exit 0") << way.what;
    if (child.output.rfind("skipped", 0) == 0) continue;
    ++ran;
    EXPECT_EQ(child.output, "70 70 70") << way.what;
    EXPECT_FALSE(tmp.Has("c/wpt/NEW.FIL")) << way.what;
    EXPECT_FALSE(tmp.Has("c/wpt/SUB")) << way.what;
  }
  if (ran == 0) GTEST_SKIP() << "no way to protect a directory here";
}

TEST_F(DosFilesTest, FileSizeLimitIsAFullDiskAndLeavesTheOldBytes) {
  // Under ulimit -f every way of writing fails as on a full disk, and the
  // program lives on to say so; the limit is set in a child process only.
  const std::string old = "ORL,ORLANDO\r\n";
  const std::string big(4096, 'x');
  struct Case {
    const char* what;
    std::function<void(DosFiles&)> write;
  };
  const Case cases[] = {
      {"replace", [&](DosFiles& f) { f.WriteFile("wpt\\fl.fil", big); }},
      {"append", [&](DosFiles& f) { f.AppendText("wpt\\fl.fil", big); }},
      {"record", [&](DosFiles& f) {
         RecordFile records(f, "wpt\\fl.fil", 1024);
         records.Write(3, big);
       }},
  };
  for (const Case& c : cases) {
    tmp.Put("c/wpt/fl.fil", old);
    const platform_testing::ChildResult child = platform_testing::RunInChild([&] {
      LetWritesFailAtFileSizeLimit();
      const rlimit limit{1024, RLIM_INFINITY};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
      DosFiles files = Files();
      return std::to_string(FailureNumber([&] { c.write(files); }));
    });
    EXPECT_EQ(child.ended, "exit 0") << c.what;
    EXPECT_EQ(child.output, "61") << c.what;
    EXPECT_EQ(tmp.Get("c/wpt/fl.fil"), old) << c.what;
    for (const auto& entry : std::filesystem::directory_iterator(tmp / "c/wpt"))
      EXPECT_EQ(entry.path().filename(), "fl.fil") << c.what << ": left behind";
  }
}

TEST_F(DosFilesTest, WhatKilledWritesLeftIsRemovedByTheNextWriteOrAtStart) {
  // A write killed part-way: its temporary file stays beside the old one.
  const platform_testing::ChildResult killed = platform_testing::RunInChild([&] {
    DosFiles files = Files();
    files.SetWriteFunction([](int, const void*, std::size_t, off_t) -> ssize_t {
      ::raise(SIGKILL);
      return -1;
    });
    files.WriteFile("wpt\\fl.fil", "NEW");
    return std::string("not killed");
  });
  ASSERT_EQ(killed.ended, "signal 9");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(tmp / "c/wpt"))
    if (entry.path().filename() != "fl.fil") left.push_back(entry.path().filename());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].rfind(".QELVOR-", 0), 0u) << left[0];

  // Beside it: leftovers of another file and of an older build, a write in
  // progress (its writer holds the lock) and names that only look alike.
  const char* others[] = {".QELVOR-a1B2c3-GA.FIL", ".QELVOR-x9Y8z7", ".QELVOR-Live00-fl.fil",
                          ".QELVOR-notes", ".QELVOR-abc1234-fl.fil", "QELVOR-a1B2c3-fl.fil"};
  for (const char* name : others) tmp.Put(std::string("c/wpt/") + name, "old bytes");
  const int live = ::open((tmp / "c/wpt/.QELVOR-Live00-fl.fil").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  DosFiles files = Files();
  files.WriteFile("wpt\\fl.fil", "NEW");
  EXPECT_EQ(tmp.Get("c/wpt/fl.fil"), "NEW");
  EXPECT_FALSE(tmp.Has("c/wpt/" + left[0]));
  for (const char* name : others) EXPECT_TRUE(tmp.Has(std::string("c/wpt/") + name)) << name;

  // At start the program takes all of its own that nobody holds.
  files.RemoveWriteLeftovers("wpt");
  for (const char* gone : {".QELVOR-a1B2c3-GA.FIL", ".QELVOR-x9Y8z7"})
    EXPECT_FALSE(tmp.Has(std::string("c/wpt/") + gone)) << gone;
  for (const char* kept : {".QELVOR-Live00-fl.fil", ".QELVOR-notes", ".QELVOR-abc1234-fl.fil",
                           "QELVOR-a1B2c3-fl.fil"})
    EXPECT_TRUE(tmp.Has(std::string("c/wpt/") + kept)) << kept;
  ::close(live);
  EXPECT_EQ(tmp.Get("c/wpt/fl.fil"), "NEW");
}

TEST_F(DosFilesTest, AppendKeepsTheNewLineReadable) {
  struct Case {
    const char* what;
    const char* old;  // nullptr: no file yet
    std::string_view expected;
  };
  const Case cases[] = {
      {"missing file", nullptr, "ATL,ATLANTA\r\n"},
      {"empty file", "", "ATL,ATLANTA\r\n"},
      {"ends in CR LF", "ORL\r\n", "ORL\r\nATL,ATLANTA\r\n"},
      {"Ctrl-Z after CR LF", "ORL\r\n\x1a", "ORL\r\nATL,ATLANTA\r\n\x1a"},
      {"Ctrl-Z without line end", "ORL\x1a", "ORL\r\nATL,ATLANTA\r\n\x1a"},
      {"no final line end", "ORL", "ORL\r\nATL,ATLANTA\r\n"},
      // The bytes behind a Ctrl-Z were lost to every append once.
      {"bytes hidden after Ctrl-Z", "ORL\r\n\x1a\r\nJUNK", "ORL\r\nATL,ATLANTA\r\n\x1a\r\nJUNK"},
      {"Ctrl-Z alone", "\x1a", "ATL,ATLANTA\r\n\x1a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(tmp / "c/GA.FIL");
    if (c.old != nullptr) tmp.Put("c/GA.FIL", c.old);
    DosFiles files = Files();
    files.AppendText("ga.fil", "ATL,ATLANTA\r\n");
    EXPECT_EQ(tmp.Get("c/GA.FIL"), c.expected);
  }
}

TEST_F(DosFilesTest, AppendBeforeACtrlZReadsAsTheOldFileOrTheNewOneAtEveryWrite) {
  // The file as a kill at any point of the append would leave it: seen
  // before and after every write of the append, read as readers read it.
  const std::string old = "ORL\r\n\x1a\r\nOLD BYTES LEFT BY AN EDITOR\r\n";
  tmp.Put("c/GA.FIL", old);
  DosFiles files = Files();
  std::vector<std::string> seen;
  const WriteFunction write = SystemWrite();
  files.SetWriteFunction([&](int fd, const void* data, std::size_t size, off_t offset) {
    seen.push_back(tmp.Get("c/GA.FIL"));
    const ssize_t n = write(fd, data, size, offset);
    seen.push_back(tmp.Get("c/GA.FIL"));
    return n;
  });
  files.AppendText("ga.fil", "ATL,ATLANTA\r\n");
  ASSERT_FALSE(seen.empty());
  for (const std::string& state : seen) {
    const std::string_view text = TextBeforeEof(state);
    EXPECT_TRUE(text == "ORL\r\n" || text == "ORL\r\nATL,ATLANTA\r\n") << state;
  }
  EXPECT_EQ(tmp.Get("c/GA.FIL"), "ORL\r\nATL,ATLANTA\r\n" + old.substr(5));
}

TEST_F(DosFilesTest, FullDiskLeavesAppendedFileAsItWas) {
  const std::string old = "ORL,ORLANDO\r\nVRB,VERO\r\n\x1a";
  for (std::size_t room : {0u, 3u, 20u}) {
    SCOPED_TRACE(room);
    tmp.Put("c/wpt/fl.fil", old);
    DosFiles files = Files();
    files.SetWriteFunction(DiskWithRoom(room));
    EXPECT_EQ(FailureNumber([&] { files.AppendText("wpt\\FL.FIL", "PBI,WEST PALM BEACH\r\n"); }),
              err::kDiskFull);
    EXPECT_EQ(tmp.Get("c/wpt/fl.fil"), old);
    EXPECT_EQ(FailureNumber([&] { files.AppendText("wpt\\NEW.FIL", "X\r\n"); }), err::kDiskFull);
    EXPECT_FALSE(tmp.Has("c/wpt/NEW.FIL"));
  }
  // A write that makes no progress is a full disk too.
  DosFiles files = Files();
  files.SetWriteFunction([](int, const void*, std::size_t, off_t) -> ssize_t { return 0; });
  EXPECT_EQ(FailureNumber([&] { files.AppendText("wpt\\FL.FIL", "X\r\n"); }), err::kDiskFull);
  EXPECT_EQ(tmp.Get("c/wpt/fl.fil"), old);
}

TEST_F(DosFilesTest, ReplaceIsAllOrNothing) {
  ::chmod((tmp / "c/wpt/fl.fil").c_str(), 0640);
  DosFiles files = Files();
  files.SetWriteFunction(DiskWithRoom(4));
  EXPECT_EQ(FailureNumber([&] { files.WriteFile("wpt\\FL.FIL", "SORTED RECORDS\r\n"); }),
            err::kDiskFull);
  EXPECT_EQ(tmp.Get("c/wpt/fl.fil"), "ORL,ORLANDO\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp / "c/wpt"),
                          std::filesystem::directory_iterator()),
            1)
      << "the temporary file is gone";

  files.SetWriteFunction(SystemWrite());
  files.WriteFile("wpt\\FL.FIL", "SORTED RECORDS\r\n");
  EXPECT_EQ(tmp.Get("c/wpt/fl.fil"), "SORTED RECORDS\r\n");
  struct stat st {};
  ASSERT_EQ(::stat((tmp / "c/wpt/fl.fil").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the replacement keeps the file's permissions";
}

TEST_F(DosFilesTest, DeleteRemovesTheFile) {
  DosFiles files = Files();
  files.DeleteFile("WPT\\FL.FIL");
  EXPECT_FALSE(tmp.Has("c/wpt/fl.fil"));
  EXPECT_FALSE(files.FileExists("WPT\\FL.FIL"));
}

TEST_F(DosFilesTest, ListingShowsMatchingRegularFilesInUpperCase) {
  for (const char* name : {"ga.fil", "ORL-PBI", "notes.txt", ".hidden", "a,b.fil"}) {
    tmp.Put(std::string("c/wpt/") + name, "");
  }
  tmp.MakeDirs("c/wpt/LOGS.FIL");
  tmp.Put("d/x/TX.FIL", "");
  DosFiles files = Files();
  using Names = std::vector<std::string>;
  EXPECT_EQ(files.ListFiles("\\WPT\\*.*"), (Names{"FL.FIL", "GA.FIL", "NOTES.TXT", "ORL-PBI"}));
  EXPECT_EQ(files.ListFiles("/wpt/"), files.ListFiles("\\WPT\\*.*"));
  EXPECT_EQ(files.ListFiles("wpt\\*.fil"), (Names{"FL.FIL", "GA.FIL"}));
  EXPECT_EQ(files.ListFiles("wpt\\*."), (Names{"ORL-PBI"}));
  EXPECT_EQ(files.ListFiles("D:\\X\\*.FIL"), (Names{"TX.FIL"}));
  ASSERT_TRUE(files.ChangeDirectory("wpt"));
  EXPECT_EQ(files.ListFiles("?L.*"), (Names{"FL.FIL"}));
  EXPECT_EQ(files.ListFiles("*"), (Names{"ORL-PBI"}));
  EXPECT_EQ(files.ListFiles("C:*.TXT"), (Names{"NOTES.TXT"}));
}

TEST(DosPattern, MatchesNameAndExtensionSeparately) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"FL.FIL", "*.*", true},     {"ORL-PBI", "*.*", true},    {"fl.fil", "*.FIL", true},
      {"FL.FIL", "*", false},      {"ORL-PBI", "*", true},      {"ORL-PBI", "*.", true},
      {"FL.FIL", "F?.FIL", true},  {"F.FIL", "F?.FIL", true},   {"FLA.FIL", "F?.FIL", false},
      {"FL.FIL", "F*X.FIL", true},  // DOS ignores what follows "*" in a part
      {"FL.FIL", "GA.FIL", false}, {"FL.FILE", "*.FIL", false}, {"A.B.C", "A.B.*", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesDosPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

}  // namespace
}  // namespace qelvor
