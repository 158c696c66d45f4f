// Saving, listing, retrieving and deleting flight logs from the disk menu.

#include "disk/flight_log_screens.h"

#include <gtest/gtest.h>

#include "disk/flight_log_files.h"
#include "disk_run.h"

namespace qelvor::testing {
namespace {

// ORL to TPA as the flight log leaves it.
void ComputedRoute(RouteTables& r) {
  r.waypointIdent[1] = "ORL";
  r.waypointState[1] = "FL";
  r.waypointIdent[2] = "TPA";
  r.waypointState[2] = "FL";
  r.waypointFreq[2] = "116.4";
  r.legTrueCourse[1] = 242;
  r.legDistance[1] = 72;
  r.legTime[1] = 41;
  r.cumDistance[1] = 72;
  r.cumTime[1] = .41f;
  r.waypointCount = 2;
  r.logTrueAirspeed = 120;
  r.groundSpeedText = "120";
}

TEST(SaveLogScreen, SavesAndComesBackToTheMenu) {
  DiskRun d;
  ComputedRoute(d.route());
  d.run.console.Key("3");
  bool savedWhenShown = true;
  d.run.console.onPresent = [&] { savedWhenShown = d.run.Exists("ORL-TPA"); };
  d.RunFrom(Next::DiskMenu);
  EXPECT_TRUE(d.run.Presented("ORL-TPA is now being saved to disk"));
  EXPECT_FALSE(savedWhenShown);
  EXPECT_EQ(d.run.Text(11, 21, 40), "      D I S K  O P E R A T I O N S      ") << d.run.Dump();
  EXPECT_EQ(d.run.Read("ORL-TPA"), FlightLogBytes(d.route()));
}

TEST(SaveLogScreen, WithoutAFlightLogANoticeAndTheMainMenu) {
  DiskRun d;
  d.run.console.Key("s");
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.Text(10, 14, 52), "  You MUST create a Flight Plan prior to this option");
  EXPECT_EQ(d.run.Attr(10, 16), d.HighlightAttr());
  EXPECT_EQ(d.run.Text(12, 1, 29), "  Press <ENTER> for Main Menu");
  EXPECT_EQ(d.run.Attr(12, 3), d.TextAttr());
  DiskRun e(true);
  e.run.console.Key("s").Click(5, 5);
  EXPECT_TRUE(e.RunUntil(Next::MainMenuFull, Next::DiskMenu));
}

TEST(SaveLogScreen, IdentifierWithASlashIsABadFileName) {
  DiskRun d;
  ComputedRoute(d.route());
  d.route().waypointIdent[1] = "../X";
  d.run.console.Key("3").Key(" ").Key(" ");
  d.RunFrom(Next::DiskMenu);
  EXPECT_EQ(d.run.Text(11, 21, 40), "      D I S K  O P E R A T I O N S      ") << d.run.Dump();
  EXPECT_FALSE(std::filesystem::exists(d.run.dir.Path() + "/../X-TPA"));
  EXPECT_FALSE(std::filesystem::exists(d.run.dir.Path() + "/X-TPA"));
}

TEST(RetrieveScreen, ListsTheLogsAndAsks) {
  DiskRun d;
  d.run.Write("ORL-TPA", "");
  d.run.Write("KORL-KVR", "");
  d.run.console.Key("2");
  d.RunFrom(Next::DiskMenu);
  ProgramRun& run = d.run;
  EXPECT_EQ(run.console.beeps, 1);
  EXPECT_EQ(run.Text(2, 14, 51), "This option will CLEAR data from current Flight Log");
  EXPECT_EQ(run.Attr(2, 14), d.HighlightAttr());
  EXPECT_EQ(run.Text(4, 22, 35), "       FLIGHT LOGS AVAILABLE       ");
  EXPECT_EQ(run.Row(5), std::string(80, ' '));
  EXPECT_EQ(run.Text(6, 1, 3), "C:\\");
  // Only the names without an extension: FL.FIL and the others are not logs.
  EXPECT_EQ(run.Text(7, 1, 26), "KORL-KVR     ORL-TPA      ");
  EXPECT_EQ(run.Row(8), std::string(80, ' '));
  const std::string view = "   Enter File name of Flight Log you wish to VIEW exactly as it appears";
  const std::string del = "           Type DELETE `filename' to Delete";
  const std::string ask = "           FILE NAME or <Q>uit   > ";
  EXPECT_EQ(run.Text(10, 1, static_cast<int>(view.size())), view);
  EXPECT_EQ(run.Text(13, 1, static_cast<int>(del.size())), del);
  EXPECT_EQ(run.Attr(13, 12), d.HighlightAttr());
  EXPECT_EQ(run.Text(15, 1, static_cast<int>(ask.size())), ask);
  EXPECT_EQ(run.Attr(15, 12), d.TextAttr());
  EXPECT_EQ(run.screen().CursorRow(), 15);
  EXPECT_EQ(run.screen().CursorColumn(), static_cast<int>(ask.size()) + 1);
}

TEST(RetrieveScreen, RetrievedLogShowsTheReport) {
  DiskRun d;
  RouteTables saved;
  ComputedRoute(saved);
  d.run.Write("ORL-TPA", FlightLogBytes(saved));
  d.run.console.Key("r").Line("orl-tpa");
  EXPECT_TRUE(d.RunUntil(Next::FlightLogReport, Next::DiskMenu));
  EXPECT_EQ(d.route().waypointCount, 2.0f);
  EXPECT_EQ(d.route().waypointFreq[2], "116.4");
  d.run.console.Key("r").Line("ORL-TPA");
  d.RunFrom(Next::DiskMenu);
  EXPECT_NE(d.run.Dump().find("ORL   TO  TPA"), std::string::npos) << d.run.Dump();
}

TEST(RetrieveScreen, DeleteAndItsFailures) {
  DiskRun d;
  d.run.Write("ORL-PBI", "");
  d.run.console.Key("2").Line("DELETE ORL-PBI");
  d.RunFrom(Next::DiskMenu);
  EXPECT_FALSE(d.run.Exists("ORL-PBI"));
  EXPECT_EQ(d.run.Text(11, 21, 40), "      D I S K  O P E R A T I O N S      ") << d.run.Dump();

  // Too short for the rule: the whole text is the name, which is not found;
  // the disk menu comes back after the error page.
  d.run.Write("AB-C", "");
  d.run.console.Key("2").Line("DELETE AB-C").Key(" ");
  d.RunFrom(Next::DiskMenu);
  EXPECT_TRUE(d.run.Exists("AB-C"));
  EXPECT_EQ(d.run.Text(11, 21, 40), "      D I S K  O P E R A T I O N S      ") << d.run.Dump();

  // Mixed case is a name to view, which is not there; an empty answer is a
  // bad file name. Line entry keeps 255 characters of a longer answer, a
  // name a file could have.
  struct Case {
    std::string typed;
    std::string message;
  };
  const Case cases[] = {{"Delete ORL-PBI", "The file you tried to access was not found"},
                        {"", "This selection not available"},
                        {std::string(1000, 'N'), "The file you tried to access was not found"}};
  for (const Case& c : cases) {
    DiskRun e;
    e.run.Write("ORL-PBI", "");
    e.run.console.Key("2").Line(c.typed);
    e.RunFrom(Next::DiskMenu);
    EXPECT_NE(e.run.Dump().find(c.message), std::string::npos) << e.run.Dump();
    EXPECT_TRUE(e.run.Exists("ORL-PBI"));
  }
}

}  // namespace
}  // namespace qelvor::testing
