#include "platform/processes/printer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/descriptor_wait.h"
#include "platform/files/dos_files.h"
#include "platform/failure.h"
#include "platform/scratch_dir.h"

namespace qelvor {
namespace {

using platform_testing::FailureNumber;

// The printer heading of a report: bytes that must pass unchanged.
const std::string kHeading = std::string("\r\n\r\n\x1bx1\r\n\x0e") + "  FLIGHT LOG  \r\n\x1bx0\r\n";

class PrinterTest : public ::testing::Test {
 protected:
  platform_testing::ScratchDir tmp;
  platform_testing::WorkingDirectoryGuard cwdGuard;
};

// Prints bytes in one open-write-close session; the error number or 0.
int Print(PrinterPort& printer, const std::string& bytes) {
  return FailureNumber([&] {
    printer.Open();
    printer.Write(bytes);
    printer.Close();
  });
}

TEST_F(PrinterTest, FileDestinationCollectsReportsUnchanged) {
  tmp.Put("printer.out", "EARLIER\r\n");
  PrinterPort printer(tmp / "printer.out");
  const std::string withNul = kHeading + std::string("\0\xff", 2);
  ASSERT_EQ(Print(printer, withNul), 0);
  ASSERT_EQ(Print(printer, kHeading), 0);
  EXPECT_EQ(tmp.Get("printer.out"), "EARLIER\r\n" + withNul + kHeading);
  EXPECT_FALSE(printer.IsOpen());
}

TEST_F(PrinterTest, CommandDestinationReceivesTheBytes) {
  PrinterPort printer("|cat > '" + (tmp / "piped.out") + "'");
  const std::string big(300000, 'L');  // more than a pipe holds at once
  printer.Write(kHeading);             // Write opens by itself
  printer.Write(big);
  printer.Close();
  EXPECT_EQ(tmp.Get("piped.out"), kHeading + big);
}

TEST_F(PrinterTest, FailuresGivePrinterNumbers) {
  struct Case {
    const char* what;
    std::string setting;
    std::string bytes;
    int expected;
  };
  std::vector<Case> cases = {
      {"missing directory", tmp / "no/such/dir/LPT1.PRN", kHeading, err::kDeviceUnavailable},
      {"a directory", tmp.Path(), kHeading, err::kDeviceUnavailable},
      {"empty path", "", kHeading, err::kDeviceUnavailable},
      // Reads every byte, writes none, fails.
      {"command fails", "|grep -q never-printed; exit 3", kHeading, err::kPrinterFault},
      {"command not found", "|no-such-printer-command-qelvor", kHeading, err::kPrinterFault},
      // The command is gone long before the megabyte is written: EPIPE,
      // which must not end the test program with SIGPIPE.
      {"command stops reading", "|exit 0", std::string(1 << 20, 'x'), err::kPrinterFault},
      {"command killed", "|kill -9 $$", kHeading, err::kPrinterFault},
  };
  // A full device of the test's own: the machine's /dev/full is no target.
  const std::string full = tmp / "full";
  const std::string noNode = platform_testing::MakeDeviceNode(full, platform_testing::kFullDevice);
  if (noNode.empty()) cases.push_back({"no room", full, kHeading, err::kOutOfPaper});
  else std::cerr << "no room: not tried, " << noNode << "\n";
  for (const Case& c : cases) {
    PrinterPort printer(c.setting);
    EXPECT_EQ(Print(printer, c.bytes), c.expected) << c.what;
    EXPECT_FALSE(printer.IsOpen()) << c.what;
  }
}

// Each job's command sees that job's name and no other: not one inherited
// from whoever started the program, not the previous job's; and the name
// is a value, never command text.
TEST_F(PrinterTest, ACommandSeesTheNameOfItsJob) {
  platform_testing::EnvironmentGuard inherited(PrinterPort::kReportVariable, "STALE");
  PrinterPort printer("|printf '%s\\n' \"${QELVOR_REPORT-none}\" >> '" + (tmp / "names") +
                      "'; cat > '" + (tmp / "discarded") + "'");
  const char* const jobs[] = {"FLIGHT-LOG", "", "$(echo X)", "WEIGHT-AND-BALANCE"};
  for (const char* report : jobs) {
    printer.Open(report);
    printer.Write(kHeading);
    printer.Close();
  }
  printer.Write(kHeading);  // a job opened by its first write has no name
  printer.Close();
  EXPECT_EQ(tmp.Get("names"), "FLIGHT-LOG\nnone\n$(echo X)\nWEIGHT-AND-BALANCE\nnone\n");
  // A file takes the bytes alone.
  PrinterPort file(tmp / "printer.out");
  file.Open("FLIGHT-LOG");
  file.Write(kHeading);
  file.Close();
  EXPECT_EQ(tmp.Get("printer.out"), kHeading);
}

// A command that does not end: the program's own wait decides how long it
// is waited for (the terminal's ends the program on a signal), and nothing
// waits for it on the way out of a failure.
TEST_F(PrinterTest, ACommandIsWaitedForThroughTheDescriptorWaitOnly) {
  using Clock = std::chrono::steady_clock;
  struct Ended {};
  int waits = 0;
  SetDescriptorWait([&](int, short, std::chrono::milliseconds) -> bool {
    ++waits;
    throw Ended{};
  });
  const Clock::time_point start = Clock::now();
  {
    PrinterPort printer("|exec sleep 3");
    printer.Write(kHeading);
    EXPECT_THROW(printer.Close(), Ended);
    EXPECT_FALSE(printer.IsOpen());
  }
  SetDescriptorWait(nullptr);
  EXPECT_EQ(waits, 1);
  try {
    PrinterPort printer("|exec sleep 3");
    printer.Write(kHeading);
    struct CloseOnTheWayOut {
      PrinterPort& port;
      ~CloseOnTheWayOut() { port.Close(); }
    } closer{printer};
    throw Failure{err::kPrinterFault};
  } catch (const Failure&) {
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

// Whether the process is gone or only waits to be reaped by its parent.
bool ProcessEnded(const std::string& pid) {
  const std::string stat = platform_testing::ScratchDir::ReadText("/proc/" + pid + "/stat");
  const std::size_t paren = stat.rfind(')');
  return stat.empty() || (paren != std::string::npos && stat.substr(paren + 2, 1) == "Z");
}

// A command that does not take the job or does not end: the printer's
// time-out, the command ended with what it started, and every wait short.
TEST_F(PrinterTest, ACommandPastTheTimeOutIsEndedAndReported) {
  using Clock = std::chrono::steady_clock;
  const std::string pidFile = tmp / "sleeper.pid";
  const std::string sleeper = "sleep 100 & echo $! > '" + pidFile + "'; wait";
  struct Case {
    const char* what;
    std::string command;
    std::string bytes;
    std::chrono::milliseconds timeout;
    int expected;
  };
  const Case cases[] = {
      {"never ends", sleeper, kHeading, std::chrono::milliseconds(400), err::kPrinterTimeout},
      {"never reads", sleeper, std::string(1 << 20, 'x'), std::chrono::milliseconds(400),
       err::kPrinterTimeout},
      // A time-out a loaded machine cannot miss: the command is on time.
      {"reads, then ends in time", "cat > '" + (tmp / "discarded") + "'; sleep 0.1", std::string(1 << 20, 'x'),
       std::chrono::seconds(5), 0},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(pidFile);
    PrinterPort printer("|" + c.command, c.timeout);
    printer.Open();
    std::string pid;
    if (c.command == sleeper) {
      // The command has started what it waits for before the job goes out.
      const Clock::time_point started = Clock::now() + std::chrono::seconds(10);
      while (tmp.Get("sleeper.pid").find('\n') == std::string::npos && Clock::now() < started)
        ::usleep(10000);
      const std::string text = tmp.Get("sleeper.pid");
      ASSERT_NE(text.find('\n'), std::string::npos) << c.what << ": the command did not start";
      pid = text.substr(0, text.find('\n'));
    }
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(Print(printer, c.bytes), c.expected) << c.what;
    const auto took = Clock::now() - start;
    EXPECT_LT(took, c.timeout + std::chrono::seconds(5)) << c.what;
    EXPECT_FALSE(printer.IsOpen()) << c.what;
    if (pid.empty()) continue;
    EXPECT_GE(took, c.timeout) << c.what;
    // SIGKILL has been sent; the process goes as soon as it is scheduled.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (!ProcessEnded(pid) && Clock::now() < deadline) ::usleep(10000);
    EXPECT_TRUE(ProcessEnded(pid)) << c.what << ": the command's own child still runs";
  }
}

TEST_F(PrinterTest, DefaultIsLpt1PrnInTheCurrentDirectory) {
  tmp.MakeDirs("run");
  DosFiles files({{'C', tmp.Path()}}, tmp / "run");
  {
    platform_testing::EnvironmentGuard unset("QELVOR_PRINTER", nullptr);
    EXPECT_EQ(PrinterPort::FromEnvironment(files).Setting(), tmp / "run/LPT1.PRN");
    tmp.Put("run/lpt1.prn", "");
    PrinterPort printer = PrinterPort::FromEnvironment(files);
    ASSERT_EQ(Print(printer, kHeading), 0);
    EXPECT_EQ(tmp.Get("run/lpt1.prn"), kHeading);
  }
  {
    platform_testing::EnvironmentGuard empty("QELVOR_PRINTER", "");
    EXPECT_EQ(PrinterPort::FromEnvironment(files).Setting(), tmp / "run/lpt1.prn");
  }
  platform_testing::EnvironmentGuard set("QELVOR_PRINTER", "|lp -o raw");
  EXPECT_EQ(PrinterPort::FromEnvironment(files).Setting(), "|lp -o raw");
}

}  // namespace
}  // namespace qelvor
