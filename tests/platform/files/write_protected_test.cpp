// A file this user may not write is write-protected, even where its
// folder would let a new file take its name: replacing it would get round
// its protection. Root may write any file, so the check runs in a child
// that has given up root for good.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <sstream>

#include "platform/failure.h"
#include "platform/files/dos_files.h"
#include "platform/files/output_file.h"
#include "platform/scratch_dir.h"

namespace qelvor {
namespace {

using platform_testing::ScratchDir;

constexpr uid_t kNobody = 65534;

TEST(WriteProtected, AFileOfAnotherUserIsNeverReplacedByOneWhoMayNotWriteIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to own a file the child's user may not write";
  struct Way {
    const char* what;
    std::function<void(const ScratchDir&)> write;  // throws when refused
  };
  const Way ways[] = {
      {"a tool's output file",
       [](const ScratchDir& dir) {
         std::ostringstream standardOutput;
         WriteOutputFile(dir / "open/FL.FIL", "new", standardOutput);
       }},
      {"a DOS file written whole",
       [](const ScratchDir& dir) {
         DosFiles files({{'C', dir / "open"}}, dir / "open");
         files.WriteFile("FL.FIL", "new");
       }},
      {"a DOS file appended to",
       [](const ScratchDir& dir) {
         DosFiles files({{'C', dir / "open"}}, dir / "open");
         files.AppendText("FL.FIL", "new");
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    ScratchDir dir;
    dir.MakeDirs("open");
    dir.Put("open/FL.FIL", "old");
    // A folder anyone may add to, a file only its owner may write.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod((dir / "open").c_str(), 0777), 0);
    ASSERT_EQ(::chmod((dir / "open/FL.FIL").c_str(), 0644), 0);
    const platform_testing::ChildResult child = platform_testing::RunInChild([&]() -> std::string {
      if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0)
        return "cannot give up root";
      if (::setresuid(0, 0, 0) == 0) return "root came back";
      try {
        way.write(dir);
      } catch (...) {
        return "refused";
      }
      return "written";
    });
    EXPECT_EQ(child.output, "refused");
    EXPECT_EQ(dir.Get("open/FL.FIL"), "old");
  }
}

}  // namespace
}  // namespace qelvor
