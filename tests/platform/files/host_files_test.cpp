// Whole host files: replaced or made only when complete.
#include "platform/files/host_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/scratch_dir.h"

namespace qelvor {
namespace {

using platform_testing::DiskWithRoom;
using platform_testing::ScratchDir;

// Names in the directory, the temporary files included.
int EntryCount(const ScratchDir& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++n;
  return n;
}

TEST(HostFilesTest, ReplaceKeepsPermissionsAndLinks) {
  ScratchDir dir;
  dir.Put("real.pdf", "old");
  ::chmod((dir / "real.pdf").c_str(), 0640);
  ASSERT_EQ(::symlink("real.pdf", (dir / "link.pdf").c_str()), 0);
  EXPECT_EQ(ReplaceHostFile(dir / "link.pdf", "new"), 0);
  EXPECT_EQ(dir.Get("real.pdf"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.pdf"));
  struct stat st {};
  ASSERT_EQ(::stat((dir / "real.pdf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ReplaceHostFile(dir.Path(), "x"), EISDIR);
}

TEST(HostFilesTest, FullDiskLeavesWhatWasThere) {
  ScratchDir dir;
  dir.Put("out.pdf", "old");
  EXPECT_EQ(ReplaceHostFile(dir / "out.pdf", "a longer new text", DiskWithRoom(4)), ENOSPC);
  EXPECT_EQ(dir.Get("out.pdf"), "old");
  EXPECT_EQ(CreateHostFile(dir / "new.pdf", "a longer new text", DiskWithRoom(4)), ENOSPC);
  EXPECT_FALSE(dir.Has("new.pdf"));
  EXPECT_EQ(EntryCount(dir), 1) << "a temporary file was left behind";
}

TEST(HostFilesTest, CreateNeverWritesOver) {
  ScratchDir dir;
  EXPECT_EQ(CreateHostFile(dir / "a.pdf", "first"), 0);
  EXPECT_EQ(CreateHostFile(dir / "a.pdf", "second"), EEXIST);
  EXPECT_EQ(dir.Get("a.pdf"), "first");
  EXPECT_EQ(EntryCount(dir), 1);
  EXPECT_EQ(CreateHostFile(dir / "none/a.pdf", "x"), ENOENT);
}

}  // namespace
}  // namespace qelvor
