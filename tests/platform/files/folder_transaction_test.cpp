// A set of files replaced as one: a change stopped after it was decided is
// finished by whoever takes the folder next, a program's start included;
// one stopped before is undone.

#include "platform/files/folder_transaction.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/files/dos_files.h"
#include "platform/scratch_dir.h"
#include "shell/configuration.h"
#include "shell/start_up.h"

namespace qelvor {
namespace {

using platform_testing::ScratchDir;

const FolderChange kChange{{{"FL.FIL", "NEW FL\r\n"}, {"SHIPPED/FL.FIL", "NEW FL\r\n"}},
                           {"GA.FIL"}};

// The change made in a child that SIGKILL ends before step `step` of the
// commit (a rename or a removal), or at the write of byte `room` when
// `step` is negative.
void StopChange(const std::string& folder, int step, std::size_t room = 0) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    FolderChangeSteps steps;
    if (step >= 0) {
      steps.beforeEachStep = [step, at = 0]() mutable {
        if (at++ == step) ::raise(SIGKILL);
      };
    } else {
      steps.write = [room](int fd, const void* data, std::size_t size, off_t offset) mutable {
        if (room == 0) ::raise(SIGKILL);
        const std::size_t n = std::min(room, size);
        room -= n;
        return ::pwrite(fd, data, n, offset);
      };
    }
    CommitFolderChange(folder, kChange, steps);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
}

TEST(FolderChange, StoppedAfterItIsDecidedItIsFinishedElseUndoneByWhoeverComesNext) {
  struct Case {
    const char* what;
    int step;
    std::size_t room;
    bool finished;
    std::function<void(const std::string&)> next;  // the one who takes the folder next
  };
  const Case cases[] = {
      {"before the first rename, a writer's lock", 0, 0, true,
       [](const std::string& folder) { const FolderLock lock = LockAndMend(folder); }},
      {"between renames, a program's save", 1, 0, true,
       [](const std::string& folder) {
         DosFiles files({{'D', folder}}, folder);
         const FolderLock lock = LockForOwnWrite(files, "D:\\FL.FIL");
       }},
      {"before the removal, a program's start", 2, 0, true,
       [](const std::string& folder) {
         DosFiles files({{'D', folder}}, folder);
         Configuration config;
         config.dataDrive = "D:";
         RemoveWriteLeftovers(files, config);
       }},
      {"while the new files are written", -1, 4, false,
       [](const std::string& folder) { const FolderLock lock = LockAndMend(folder); }},
      {"while the commit record is written", -1, 18, false,
       [](const std::string& folder) { const FolderLock lock = LockAndMend(folder); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    dir.MakeDirs("data/SHIPPED");
    dir.Put("data/FL.FIL", "OLD FL\r\n");
    dir.Put("data/SHIPPED/FL.FIL", "OLD FL\r\n");
    dir.Put("data/GA.FIL", "OLD GA\r\n");
    StopChange(dir / "data", c.step, c.room);
    c.next(dir / "data");
    EXPECT_FALSE(std::filesystem::exists(dir / ("data/" + std::string(kStagingName))));
    EXPECT_EQ(dir.Get("data/FL.FIL"), c.finished ? "NEW FL\r\n" : "OLD FL\r\n");
    EXPECT_EQ(dir.Get("data/SHIPPED/FL.FIL"), c.finished ? "NEW FL\r\n" : "OLD FL\r\n");
    EXPECT_EQ(std::filesystem::exists(dir / "data/GA.FIL"), !c.finished);
  }
}

TEST(FolderChange, AStagingFolderThatIsALinkIsNeverWrittenThrough) {
  ScratchDir dir;
  dir.MakeDirs("data");
  dir.MakeDirs("elsewhere");
  dir.Put("elsewhere/COMMIT", "put\t../../victim\nend\n");
  std::filesystem::create_directory_symlink(dir / "elsewhere", dir / ("data/" + std::string(kStagingName)));
  { const FolderLock lock = LockAndMend(dir / "data"); }
  EXPECT_FALSE(std::filesystem::exists(dir / ("data/" + std::string(kStagingName))));
  EXPECT_EQ(dir.Get("elsewhere/COMMIT"), "put\t../../victim\nend\n");
  CommitFolderChange(dir / "data", kChange);
  EXPECT_EQ(dir.Get("data/FL.FIL"), "NEW FL\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere/FL.FIL"));
}

}  // namespace
}  // namespace qelvor
