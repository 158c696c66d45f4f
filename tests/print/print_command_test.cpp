#include "print/print_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scratch_dir.h"
#include "support/program_run.h"

namespace qelvor::print {
namespace {

using platform_testing::ScratchDir;

struct Result {
  int status = 0;
  std::string out;
  std::string err;
};

const FixedClock kClock{DateTime{2026, 12, 24, 9, 5, 7}};

Result RunPrint(std::vector<std::string> args, const std::string& job = "REPORT\r\n") {
  args.insert(args.begin(), "qelvor-print");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::istringstream in(job);
  std::ostringstream out;
  std::ostringstream err;
  Result r;
  r.status = RunPrintCommand(static_cast<int>(argv.size()), argv.data(), in, out, err, kClock);
  r.out = out.str();
  r.err = err.str();
  return r;
}

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(PrintCommandTest, CommandLine) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* out;  // what standard output starts with
    const char* err;  // what the one error line holds
  };
  const Case cases[] = {
      {{"--help"}, 0, "usage: qelvor-print [-o FILE | -d DIR] [--paper letter|a4]\n", ""},
      {{"--version"}, 0, "qelvor-print ", ""},
      {{}, 0, "%PDF-", ""},
      {{"--paper", "A4"}, 0, "%PDF-", ""},
      {{"-x"}, 2, "", "unknown option -x"},
      {{"report.prn"}, 2, "", "unknown option report.prn"},
      {{"-o"}, 2, "", "-o needs a value"},
      {{"--paper", "legal"}, 2, "", "unknown paper legal"},
      {{"-o", "a.pdf", "-d", "."}, 2, "", "-o and -d cannot be given together"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
    const Result r = RunPrint(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out.substr(0, std::string(c.out).size()), c.out);
    if (*c.err == '\0') {
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
      EXPECT_EQ(Lines(r.err), 1) << r.err;
    }
  }
}

TEST(PrintCommandTest, FailuresAreOneLineAndStatusOne) {
  ScratchDir dir;
  const Result empty = RunPrint({"-o", dir / "out.pdf"}, "");
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "qelvor-print: the print job is empty\n");
  EXPECT_FALSE(dir.Has("out.pdf"));

  const Result missing = RunPrint({"-o", dir / "no/such/out.pdf"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "qelvor-print: " + (dir / "no/such/out.pdf") +
                             ": No such file or directory\n");
  const Result noDirectory = RunPrint({"-d", dir / "none"});
  EXPECT_EQ(noDirectory.status, 1);
  EXPECT_EQ(Lines(noDirectory.err), 1);
}

TEST(PrintCommandTest, FileReplacedWhole) {
  ScratchDir dir;
  dir.Put("out.pdf", "old");
  EXPECT_EQ(RunPrint({"-o", dir / "out.pdf"}).status, 0);
  EXPECT_EQ(dir.Get("out.pdf").substr(0, 5), "%PDF-");
  // A failing job leaves the file of the last one.
  const std::string before = dir.Get("out.pdf");
  EXPECT_EQ(RunPrint({"-o", dir / "out.pdf"}, "").status, 1);
  EXPECT_EQ(dir.Get("out.pdf"), before);
}

TEST(PrintCommandTest, DirectoryGetsNewNamesNeverOverwritten) {
  ScratchDir dir;
  dir.Put("QELVOR-20261224-090507-2.pdf", "someone else's");
  for (int i = 0; i < 3; ++i) ASSERT_EQ(RunPrint({"-d", dir.Path()}).status, 0);
  EXPECT_EQ(dir.Get("QELVOR-20261224-090507.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(dir.Get("QELVOR-20261224-090507-2.pdf"), "someone else's");
  EXPECT_EQ(dir.Get("QELVOR-20261224-090507-3.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(dir.Get("QELVOR-20261224-090507-4.pdf").substr(0, 5), "%PDF-");
  EXPECT_FALSE(dir.Has("QELVOR-20261224-090507-5.pdf"));
}

}  // namespace
}  // namespace qelvor::print
