#include "print/print_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scratch_dir.h"
#include "print/print_pages.h"
#include "support/program_run.h"

namespace qelvor::print {
namespace {

using platform_testing::ScratchDir;
using testing::CommandOutput;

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
      {{"--help"}, 0, "usage: qelvor-print [-o FILE | -d DIR] [--paper letter|a4] [JOB]\n", ""},
      {{"--version"}, 0, "qelvor-print ", ""},
      {{}, 0, "%PDF-", ""},
      {{"--paper", "A4"}, 0, "%PDF-", ""},
      {{"-x"}, 2, "", "unknown option -x"},
      {{"--paper=a4"}, 0, "%PDF-", ""},
      {{"-o", "-"}, 0, "%PDF-", ""},
      {{"-o", ""}, 2, "", "-o needs a file name"},
      {{"--paper=legal"}, 2, "", "unknown paper legal"},
      {{"a.prn", "b.prn"}, 2, "", "one print job at a time"},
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
        EXPECT_EQ(Lines(r.err.substr(0, r.err.find("usage:"))), 1) << r.err;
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
  // A job that cannot be read, as a file or as standard input.
  const Result noJob = RunPrint({dir / "none.prn"});
  EXPECT_EQ(noJob.status, 1);
  EXPECT_EQ(noJob.err, "qelvor-print: " + (dir / "none.prn") + ": No such file or directory\n");
  const Result folderJob = RunPrint({"-o", dir / "out.pdf", dir.Path()});
  EXPECT_EQ(folderJob.status, 1);
  EXPECT_EQ(folderJob.err, "qelvor-print: the print job could not be read\n");
  EXPECT_FALSE(dir.Has("out.pdf"));
}

// Standard input whose reading fails the way a closed descriptor or a
// directory does in the C++ library: by throwing.
class UnreadableInput : public std::streambuf {
 protected:
  int_type underflow() override { throw std::ios_base::failure("error reading the file"); }
};

TEST(PrintCommandTest, UnreadableStandardInputIsOneLine) {
  UnreadableInput buffer;
  std::istream in(&buffer);
  std::ostringstream out, err;
  const char* argv[] = {"qelvor-print"};
  EXPECT_EQ(RunPrintCommand(1, argv, in, out, err, kClock), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str().substr(0, 42), "qelvor-print: the print job could not be r");
  EXPECT_EQ(Lines(err.str()), 1);
}

int PdfPages(const std::string& path) {
  const std::string info = CommandOutput("pdfinfo '" + path + "'");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

TEST(PrintCommandTest, PagesAndWhatCountsAsAnEmptyJob) {
  struct Case {
    const char* what;
    std::string job;
    int pages;  // 0: refused as an empty job
  };
  const Case cases[] = {
      {"a form feed after a form feed is a blank page", "X\f\f", 2},
      {"a form feed at the end ends the page", "X\f", 1},
      {"a page printed then a blank one", "\fX", 2},
      {"control bytes only", "\x01\x02\r\n\x1bx1", 0},
      {"line and form feeds only", "\n\n\f\f", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const Result r = RunPrint({"-o", dir / "out.pdf"}, c.job);
    if (c.pages == 0) {
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, "qelvor-print: the print job is empty\n");
      EXPECT_FALSE(dir.Has("out.pdf"));
    } else {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(PdfPages(dir / "out.pdf"), c.pages);
    }
  }
}

TEST(PrintCommandTest, ARunawayJobIsRefusedAndNothingWritten) {
  struct Case {
    const char* what;
    std::string job;
    const char* err;
  };
  const Case cases[] = {
      {"more pages than any report", "X" + std::string(100000, '\f'),
       "qelvor-print: the print job has more than 1000 pages; nothing was written\n"},
      {"more bytes than any report", std::string(9u << 20, '\0'),
       "qelvor-print: the print job is longer than 8 MiB; nothing was written\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const Result r = RunPrint({"-o", dir / "out.pdf"}, c.job);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_FALSE(dir.Has("out.pdf"));
  }
  // At the limit is still a job.
  ScratchDir dir;
  EXPECT_EQ(RunPrint({"-o", dir / "out.pdf"}, std::string(999, '\f') + "X").status, 0);
  EXPECT_EQ(PdfPages(dir / "out.pdf"), 1000);
}

TEST(PrintCommandTest, AFolderIsMadeAndTheFileNamed) {
  ScratchDir dir;
  const Result r = RunPrint({"-d", dir / "prints/2026"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "qelvor-print: wrote " + (dir / "prints/2026/QELVOR-20261224-090507.pdf") + "\n");
  EXPECT_EQ(dir.Get("prints/2026/QELVOR-20261224-090507.pdf").substr(0, 5), "%PDF-");
  // The reason of a failure is shown.
  dir.Put("plain", "a file");
  const Result blocked = RunPrint({"-d", dir / "plain/prints"});
  EXPECT_EQ(blocked.status, 1);
  EXPECT_EQ(blocked.err, "qelvor-print: " + (dir / "plain/prints") + ": Not a directory\n");
}

TEST(PrintCommandTest, TheReportNamesTheFileAndTheTitle) {
  ScratchDir dir;
  ::setenv("QELVOR_REPORT", "flight log/../\x1b", 1);
  const Result r = RunPrint({"-d", dir.Path()});
  ::unsetenv("QELVOR_REPORT");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string path = dir / "QELVOR-20261224-090507-FLIGHT-LOG.pdf";
  ASSERT_TRUE(dir.Has("QELVOR-20261224-090507-FLIGHT-LOG.pdf")) << r.err;
  EXPECT_NE(CommandOutput("pdfinfo '" + path + "'").find("Title:           Qelvor FLIGHT LOG\n"),
            std::string::npos);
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
