// The report channel: the same column positions on the printer and on the
// screen, CR LF line ends, the printer heading bytes, printer failures.

#include "shell/report_channel.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/failure.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

// A line with a field before, at and past each target column.
void WriteSample(ReportChannel& channel) {
  channel.Write("AB");
  channel.AtColumn(5);
  channel.Write("C");
  channel.AtColumn(6);  // already there: nothing
  channel.Write("DEFG");
  channel.AtColumn(8);  // passed: the next line, at column 8
  channel.Line("H");
  channel.Line("");
  channel.AtColumn(3);
  channel.Write("end");
}

TEST(ReportChannel, PrinterColumnsAndLineEnds) {
  ProgramRun run;
  {
    ReportChannel channel(run.printer, kFlightLogReport);
    EXPECT_TRUE(channel.OnPrinter());
    WriteSample(channel);
    EXPECT_EQ(channel.Column(), 6);
    channel.Close();  // sends the unfinished line as it is
  }
  EXPECT_EQ(run.PrinterBytes(), "AB  CDEFG\r\n       H\r\n\r\n  end");
  EXPECT_FALSE(run.printer.IsOpen());
}

TEST(ReportChannel, ScreenCopyAtTheCursor) {
  ProgramRun run;
  Screen& screen = run.console.screen();
  screen.SetColor(7, 1);
  screen.Locate(3, 1);
  ReportChannel channel(screen);
  EXPECT_FALSE(channel.OnPrinter());
  WriteSample(channel);
  EXPECT_EQ(run.Text(3, 1, 10), "AB  CDEFG ");
  EXPECT_EQ(run.Text(4, 1, 10), "       H  ");
  EXPECT_EQ(run.Text(6, 1, 6), "  end ");
  EXPECT_EQ(run.Attr(6, 3), MakeAttribute(7, 1));
  EXPECT_EQ(screen.CursorColumn(), 6);
}

TEST(ReportChannel, ScreenScrollsBelowRow24AndKeepsRow25) {
  ProgramRun run;
  Screen& screen = run.console.screen();
  screen.PrintAt(25, 1, "legend");
  screen.Locate(1, 1);
  ReportChannel channel(screen);
  for (int i = 1; i <= 26; ++i) channel.Line("line " + std::to_string(i));
  EXPECT_EQ(run.Text(1, 1, 7), "line 4 ");
  EXPECT_EQ(run.Text(23, 1, 7), "line 26");
  EXPECT_EQ(run.Row(24), std::string(80, ' '));
  EXPECT_EQ(run.Text(25, 1, 6), "legend");
}

TEST(ReportChannel, PrinterHeadingBytes) {
  ProgramRun run;
  {
    ReportChannel channel(run.printer, kFlightLogReport);
    SendPrinterHeading(channel, kFlightLogTitle);
    channel.Line("body");
    channel.Close();
  }
  EXPECT_EQ(run.PrinterBytes(),
            "\r\n\r\n\x1bx1\r\n\x0e              FLIGHT LOG             \r\n\x1bx0\r\nbody\r\n");
}

TEST(ReportChannel, PrinterFailures) {
  // A destination that cannot be opened fails before anything is written.
  ProgramRun missing(false, "no-such-dir/LPT1.PRN");
  try {
    ReportChannel channel(missing.printer, kFlightLogReport);
    ADD_FAILURE() << "opened";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.errorNumber, 68);
  }
  // A printer command that fails shows when the channel is closed.
  ProgramRun failing(false, "|grep -q never-printed; exit 3");
  ReportChannel channel(failing.printer, kFlightLogReport);
  channel.Line("text");
  try {
    channel.Close();
    ADD_FAILURE() << "closed";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.errorNumber, 25);
  }
}

}  // namespace
}  // namespace qelvor::testing
