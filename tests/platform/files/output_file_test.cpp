#include "platform/files/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <set>
#include <string>
#include <thread>

#include "platform/scratch_dir.h"

namespace qelvor {
namespace {

using platform_testing::ScratchDir;
using platform_testing::BoundSocket;
using platform_testing::kFullDevice;
using platform_testing::kNullDevice;
using platform_testing::MakeDeviceNode;

std::set<std::string> Names(const ScratchDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    names.insert(entry.path().filename().string());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode;
}

// The error line WriteOutputFile gives, or "" when it wrote.
std::string Failing(const std::string& path, const std::string& bytes) {
  try {
    std::ostringstream out;
    WriteOutputFile(path, bytes, out);
    if (!out.str().empty()) return "written to standard output";
  } catch (const OutputError& e) {
    return e.what();
  }
  return "";
}

TEST(OutputFile, RegularFilesAndLinksAreReplacedWhole) {
  ScratchDir dir;
  // A new file gets the user's usual permissions.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(Failing(dir / "new.gpx", "one"), "");
  ::umask(mask);
  EXPECT_EQ(dir.Get("new.gpx"), "one");
  EXPECT_EQ(ModeOf(dir / "new.gpx") & 07777, 0644u);

  // An existing file keeps its mode.
  dir.Put("old.gpx", "an older and longer document");
  ::chmod((dir / "old.gpx").c_str(), 0640);
  EXPECT_EQ(Failing(dir / "old.gpx", "two"), "");
  EXPECT_EQ(dir.Get("old.gpx"), "two");
  EXPECT_EQ(ModeOf(dir / "old.gpx") & 07777, 0640u);

  // A link stays a link; the file it names gets the document.
  dir.MakeDirs("target");
  dir.Put("target/plan.fpl", "old plan");
  ::chmod((dir / "target/plan.fpl").c_str(), 0600);
  std::filesystem::create_symlink("target/plan.fpl", dir / "link.fpl");
  EXPECT_EQ(Failing(dir / "link.fpl", "new plan"), "");
  EXPECT_TRUE(S_ISLNK(ModeOf(dir / "link.fpl")));
  EXPECT_EQ(dir.Get("target/plan.fpl"), "new plan");
  EXPECT_EQ(ModeOf(dir / "target/plan.fpl") & 07777, 0600u);
  // A link to nothing stays a link too: the file it names is made.
  std::filesystem::create_symlink("target/new.fpl", dir / "dangling.fpl");
  EXPECT_EQ(Failing(dir / "dangling.fpl", "made"), "");
  EXPECT_TRUE(S_ISLNK(ModeOf(dir / "dangling.fpl")));
  EXPECT_EQ(dir.Get("target/new.fpl"), "made");
  EXPECT_EQ(Names(dir),
            (std::set<std::string>{"new.gpx", "old.gpx", "target", "link.fpl", "dangling.fpl"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "target"),
                          std::filesystem::directory_iterator()),
            2);
}

TEST(OutputFile, AFifoIsWrittenAsAStream) {
  ScratchDir dir;
  const std::string fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Held open for reading and writing, so the writer's open never waits and
  // a writer that replaced the FIFO leaves this reader with nothing.
  const int readEnd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(readEnd, 0);
  const std::string document(200000, 'x');  // more than a pipe holds at once
  std::string received;
  std::thread reader([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char buffer[65536];
    while (received.size() < document.size()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{readEnd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
      const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
      if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
    }
  });
  const std::string error = Failing(fifo, document);
  reader.join();
  ::close(readEnd);
  EXPECT_EQ(error, "");
  EXPECT_EQ(received, document);
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
  EXPECT_EQ(Names(dir), std::set<std::string>{"pipe"});
}

TEST(OutputFile, DevicesAreWrittenNeverReplaced) {
  // Root may replace anything in /dev, so a writer that renamed would break
  // the machine's own devices: the test writes to nodes of its own.
  ScratchDir dir;
  const std::string null = dir / "null", full = dir / "full";
  for (const auto& [path, device] : {std::pair{null, kNullDevice}, std::pair{full, kFullDevice}}) {
    if (const std::string why = MakeDeviceNode(path, device); !why.empty()) GTEST_SKIP() << why;
  }
  EXPECT_EQ(Failing(null, "a document"), "");
  EXPECT_TRUE(S_ISCHR(ModeOf(null)));
  EXPECT_EQ(Failing(full, "a document"), full + ": No space left on device");
  EXPECT_TRUE(S_ISCHR(ModeOf(full)));
  EXPECT_EQ(Names(dir), (std::set<std::string>{"null", "full"}));
}

TEST(OutputFile, WhatIsNoFileIsRefusedAndLeftAsItWas) {
  ScratchDir dir;
  dir.MakeDirs("folder");
  std::filesystem::create_symlink("no-such-dir/missing.gpx", dir / "dangling");
  const std::string socketPath = dir / "sock";
  const BoundSocket sock(socketPath);
  struct Case {
    std::string path;
    std::string message;
    bool (*stillThere)(mode_t);
  };
  const Case kCases[] = {
      {dir / "folder", dir / "folder: a directory, not a file", [](mode_t m) { return S_ISDIR(m); }},
      {socketPath, socketPath + ": not a file, a character device or a FIFO",
       [](mode_t m) { return S_ISSOCK(m); }},
      {dir / "dangling", dir / "dangling: No such file or directory",
       [](mode_t m) { return S_ISLNK(m); }},
      {"", "an empty file name names no file", nullptr},
      {dir / "no-such-dir/out.gpx", dir / "no-such-dir/out.gpx: No such file or directory",
       nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Failing(c.path, "document"), c.message);
    if (c.stillThere) {
      EXPECT_TRUE(c.stillThere(ModeOf(c.path)));
    }
  }
  EXPECT_EQ(Names(dir), (std::set<std::string>{"folder", "dangling", "sock"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
}

TEST(OutputFile, ADashIsStandardOutput) {
  ScratchDir dir;
  std::ostringstream out;
  const std::string cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  WriteOutputFile("-", "document", out);
  std::filesystem::current_path(cwd);
  EXPECT_EQ(out.str(), "document");
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(OutputFile, AReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) {
    // Root may write any file, so the check lets it through; what matters is
    // that the permissions stay.
    ScratchDir dir;
    dir.Put("ro.gpx", "old");
    ::chmod((dir / "ro.gpx").c_str(), 0444);
    EXPECT_EQ(Failing(dir / "ro.gpx", "new"), "");
    EXPECT_EQ(ModeOf(dir / "ro.gpx") & 07777, 0444u);
    return;
  }
  ScratchDir dir;
  dir.Put("ro.gpx", "old");
  ::chmod((dir / "ro.gpx").c_str(), 0444);
  EXPECT_EQ(Failing(dir / "ro.gpx", "new"), dir / "ro.gpx: Permission denied");
  EXPECT_EQ(dir.Get("ro.gpx"), "old");
}

}  // namespace
}  // namespace qelvor
