// The waypoint listing on the screen and on the printer, from the disk
// menu and from waypoint entry.

#include "disk/waypoint_listing.h"

#include <gtest/gtest.h>

#include "disk_run.h"

namespace qelvor::testing {
namespace {

const std::string kHeading =
    " ID       WAYPOINT NAME              LAT         LON        VAR    FREQ";
const std::string kLegend = "<PAGE UP> to move back, <PAGE DOWN> to move forward, or <Q>uit";

std::string Padded(std::string s) {
  s.resize(80, ' ');
  return s;
}

std::vector<std::string> PrintedLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
  return lines;
}

TEST(ListingScreen, QuestionThenTheFirstPage) {
  DiskRun d;
  d.run.console.Key("1");
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.Text(5, 5, 70),
            "Enter the two letter state abbreviation for the state you wish to list");
  EXPECT_EQ(d.run.Text(7, 25, 19), "STATE or <Q>uit  > ");

  DiskRun s;
  s.run.console.Key("1").Line("fl").Key("x").Key("s");
  bool copiedWhenShown = true;
  s.run.console.onPresent = [&] { copiedWhenShown = s.run.Exists("TEMP.FIL"); };
  s.RunFrom(Next::DiskMenu);
  ProgramRun& run = s.run;
  EXPECT_TRUE(run.Presented("LISTING FOR FL"));
  EXPECT_FALSE(copiedWhenShown);
  EXPECT_EQ(run.console.beeps, 1);  // "x" at the screen-or-printer question
  EXPECT_EQ(run.Text(1, 5, static_cast<int>(kHeading.size())), kHeading);
  EXPECT_EQ(run.Attr(1, 6), s.HighlightAttr());
  EXPECT_EQ(run.Row(2), std::string(80, ' '));
  EXPECT_EQ(run.Row(3), Padded("     VORL --  ORLANDO VORTAC             28   32.5   81   20.1"
                               "   3     112.2   "));
  EXPECT_EQ(run.Attr(3, 6), s.TextAttr());
  EXPECT_EQ(run.Text(8, 6, 36), "JAX  --  JACKSONVILLE INTERNATIONA  ");  // cut to 25
  EXPECT_EQ(run.Row(14), Padded("       * End of File *"));
  EXPECT_EQ(run.Row(15), std::string(80, ' '));
  EXPECT_EQ(run.Text(25, 7, static_cast<int>(kLegend.size())), kLegend);
  EXPECT_EQ(run.Attr(25, 7), s.HighlightAttr());
  EXPECT_EQ(s.program.state.listingCopyOf, "FL.FIL");
  EXPECT_EQ(run.Read("TEMP.FIL").size(), 11u * 63u);
}

TEST(ListingScreen, PagesForwardAndBackThenThePromptBackToEntry) {
  DiskRun d;
  d.run.Write("AA.FIL", NumberedStateFile(45));
  ScriptedConsole& c = d.run.console;
  c.Key("1").Line("aa").Key("s").Key(keys::kPageDown).Key(keys::kEnter).Key(keys::kPageUp);
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.Text(3, 6, 4), "A7  ") << d.run.Dump();
  EXPECT_EQ(d.run.Text(22, 6, 4), "A26 ");

  DiskRun e;
  e.run.Write("AA.FIL", NumberedStateFile(45));
  e.run.console.Key("1").Line("aa").Key("s").Key("?").Key(keys::kPageDown).Key(keys::kPageDown);
  e.RunFrom(Next::DiskMenu);
  EXPECT_EQ(e.run.console.beeps, 1);
  EXPECT_EQ(e.run.Text(3, 6, 4), "A41 ");
  EXPECT_EQ(e.run.Row(8), Padded("       * End of File *"));

  DiskRun q;
  q.run.console.Key("1").Line("fl").Key("s").Key("q");
  q.RunFrom(Next::DiskMenu);
  EXPECT_EQ(q.run.Text(25, 15, 50), "Press <ENTER> for Log Entry or <ESC> for Main Menu");
  q.run.console.Key("1").Line("fl").Key("s").Key(keys::kEsc).Key(keys::kEsc);
  EXPECT_TRUE(q.RunUntil(Next::MainMenuFull, Next::DiskMenu));
}

TEST(ListingScreen, SameStateAgainReusesTheCopyAnotherStateRebuildsIt) {
  DiskRun d;
  // Each run stops on a page; the next starts again at the disk menu.
  auto list = [&d](const std::string& state) {
    d.run.console.Key("1").Line(state).Key("s");
    d.RunFrom(Next::DiskMenu);
  };
  list("FL");
  // The state file changes behind the listing's back: the copy stays.
  d.run.Write("FL.FIL", NumberedStateFile(3));
  list("fl");
  EXPECT_EQ(d.run.Text(3, 6, 4), "VORL");
  // Another state in between: FL is copied anew.
  list("ga");
  list("fl");
  EXPECT_EQ(d.run.Text(3, 6, 4), "A1  ");
  EXPECT_EQ(d.run.Row(6), Padded("       * End of File *"));
}

TEST(ListingScreen, FailuresResumeWhereTheListingCameFrom) {
  DiskRun d;
  d.run.console.Key("1").Line("zz").Key("s").Key(" ");
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.Text(11, 21, 40), "      D I S K  O P E R A T I O N S      ") << d.run.Dump();
  // From waypoint entry the flight log starts afresh.
  DiskRun e;
  e.run.console.Line("ORL").Line("FL").Line("L").Line("zz").Key("s").Key(" ");
  e.RunFrom(Next::FlightLog);
  EXPECT_EQ(e.route().waypointIdent[1], "");
  EXPECT_EQ(e.route().waypointCount, 1.0f);
}

TEST(ListingScreen, FromWaypointEntryAndBackWithTheWaypointsKept) {
  DiskRun e;
  e.run.console.Line("ORL").Line("FL").Line("L").Line("ga").Key("s").Key("q").Key(keys::kEnter);
  e.RunFrom(Next::FlightLog);
  EXPECT_EQ(e.route().waypointIdent[1], "ORL");
  EXPECT_EQ(e.run.Text(2, 1, 38), "        WAYPOINT # 1            -->ORL") << e.run.Dump();
  EXPECT_EQ(e.program.state.listingCopyOf, "GA.FIL");
}

TEST(PrintedListing, PagesOf52Then53WithoutFormFeed) {
  DiskRun d;
  std::string file = "LONG,A NAME OF THIRTY CHARACTERS XX,-28,-32.5,81,20.1,3,122.8\r\n";
  file += NumberedStateFile(119);
  d.run.Write("AA.FIL", file);
  d.run.console.Key("1").Line("aa").Key("p");
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.Text(25, 15, 50), "Press <ENTER> for Log Entry or <ESC> for Main Menu");
  const std::vector<std::string> lines = PrintedLines(d.run.PrinterBytes());
  const std::string heading = "    " + kHeading;
  const std::vector<std::string> titles = {std::string(27, ' ') + "     WAYPOINTS FOR AA     ", "",
                                           heading, ""};
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
            (std::vector<std::string>{"", "", "", "", titles[0], "", heading, ""}));
  // The long name pushes the latitude to a line of its own.
  EXPECT_EQ(lines[8], "    LONG" + std::string(" -- ") + "A NAME OF THIRTY CHARACTERS XX");
  EXPECT_EQ(lines[9], std::string(40, ' ') + "-28  -32.5   81   20.1   3     122.8");
  // An empty frequency still pads the line to its column.
  EXPECT_EQ(lines[10], "    A1   -- NAME 1" + std::string(22, ' ') + " 28   32.5   81   20.1   3     ");
  // 52 records (53 lines with the long one) on page 1, nine blank lines,
  // then the titles with the title at column 26.
  const std::size_t page2 = 8 + 53;
  for (std::size_t i = page2; i < page2 + 9; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[page2 + 9], std::string(25, ' ') + "     WAYPOINTS FOR AA     ");
  EXPECT_EQ(lines[page2 + 11], heading);
  EXPECT_EQ(lines[page2 + 13].substr(0, 8), "    A52 ");
  const std::size_t page3 = page2 + 13 + 53;
  EXPECT_EQ(lines[page3 - 1].substr(0, 8), "    A104");
  EXPECT_EQ(lines[page3 + 13].substr(0, 8), "    A105");
  EXPECT_EQ(lines.size(), page3 + 13 + 15);
  EXPECT_EQ(d.run.PrinterBytes().find('\f'), std::string::npos);
}

TEST(PrintedListing, PrinterNotReadyComesBackToTheDiskMenu) {
  DiskRun d(false, "NO-SUCH-DIR/LPT1.PRN");
  d.run.console.Key("1").Line("fl").Key("p");
  d.RunFrom(Next::DiskMenu);
  EXPECT_NE(d.run.Dump().find("error: 68"), std::string::npos) << d.run.Dump();
  d.run.console.Key("1").Line("fl").Key("p").Key(" ");
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.Text(11, 21, 40), "      D I S K  O P E R A T I O N S      ") << d.run.Dump();
}

}  // namespace
}  // namespace qelvor::testing
