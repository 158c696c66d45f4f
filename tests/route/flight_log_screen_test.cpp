// The flight-log report on the screen and on the printer: the screen copy
// with its pauses, the printed copy byte for byte, the key loop, the return
// trip and the printer failures with their resume points.

#include <gtest/gtest.h>

#include "route/flight_log_fixture.h"

namespace qelvor::testing {
namespace {

TEST(FlightLogScreen, ScreenCopyHasTheLinesOfThePrintedCopy) {
  Session s(WorkedExample());
  s.RunFrom(Next::FlightLogReport);
  const ProgramRun& run = s.run;
  const Configuration c = TestConfiguration();
  EXPECT_EQ(run.Text(3, 18, 29), "                  FLIGHT LOG ");
  EXPECT_EQ(run.Attr(3, 36), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(run.Text(2, 14, 1), "╔");
  EXPECT_EQ(run.Text(4, 66, 1), "╝");
  EXPECT_EQ(run.Attr(2, 14), MakeAttribute(c.menuHighlightColor, c.menuBackgroundColor));
  // The body starts on row 4, under the title, as the printer gets it (its
  // first empty line leaves the title box's bottom line alone).
  const std::vector<std::string> body = Body(kWorkedExampleLeg, kWorkedExampleFooter);
  for (std::size_t i = 1; i < body.size(); ++i) {
    std::string padded = body[i];
    padded.resize(80, ' ');
    EXPECT_EQ(run.Row(4 + static_cast<int>(i)), padded) << "row " << 4 + i << "\n" << run.Dump();
  }
  EXPECT_EQ(run.Attr(8, 11), MakeAttribute(c.textColor, c.backgroundColor));
  EXPECT_EQ(run.Text(17, 1, 69), kPrompt);
  EXPECT_EQ(run.Attr(17, 4), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_TRUE(run.PrinterBytes().empty());
}

TEST(FlightLogScreen, TenWaypointsPauseBeforeLegsFourAndSeven) {
  const std::string anyKey = std::string(30, ' ') + "Any Key to Continue";
  const std::string blankRow(80, ' ');
  {
    // Stopped at the first pause: legs 1 to 3 on rows 8 to 22.
    Session s(NumberedRoute(10));
    s.RunFrom(Next::FlightLogReport);
    EXPECT_EQ(s.run.Text(25, 1, 49), anyKey);
    EXPECT_EQ(s.run.Text(8, 11, 14), "W1    TO  W2  ");
    EXPECT_EQ(s.run.Text(18, 11, 14), "W3    TO  W4  ");
    EXPECT_EQ(s.run.Text(21, 24, 7), "Actual-");
    EXPECT_EQ(s.run.Text(22, 1, 77), kSingleRule);
    EXPECT_EQ(s.run.Row(23), blankRow) << s.run.Dump();
  }
  {
    // One key later: three more legs scrolled in above the line that stays.
    Session s(NumberedRoute(10), {"a"});
    s.RunFrom(Next::FlightLogReport);
    EXPECT_EQ(s.run.Text(25, 1, 49), anyKey) << s.run.Dump();
    EXPECT_EQ(s.run.Text(9, 11, 14), "W4    TO  W5  ") << s.run.Dump();
    EXPECT_EQ(s.run.Text(19, 11, 14), "W6    TO  W7  ");
    EXPECT_EQ(s.run.Text(22, 24, 7), "Actual-");
    EXPECT_EQ(s.run.Row(24), blankRow);
  }
  {
    // Two keys: the whole report, the pause line blanked.
    Session s(NumberedRoute(10), {"a", "b"});
    s.RunFrom(Next::FlightLogReport);
    EXPECT_EQ(s.run.Text(14, 11, 14), "W9    TO  W10 ") << s.run.Dump();
    EXPECT_EQ(s.run.Text(19, 6, 5), "TAS -");
    EXPECT_EQ(s.run.Text(23, 1, 69), kPrompt);
    EXPECT_EQ(s.run.Row(25), blankRow);
  }
}

TEST(FlightLogPrinter, TenWaypointsPrintWithoutAPause) {
  // Two keys for the screen's pauses, then "P": had the printed copy paused,
  // the script would run out before its prompt.
  Session s(NumberedRoute(10), {"a", "b", "p"});
  s.RunFrom(Next::FlightLogReport);
  const std::vector<std::string> printed = SplitCrLf(s.run.PrinterBytes());
  ASSERT_EQ(printed.size(), 5u + Body(std::vector<std::string>(45), "").size());
  EXPECT_EQ(printed[5 + 4 + 8 * 5], Cols({{11, "W9    TO  W10 "}, {32, " 90 TC"}, {42, " 90 NM"},
                                          {54, " 5 MIN"}, {65, "  0.7 GALS"}}));
  EXPECT_EQ(s.run.Text(3, 3, 69), kPrompt) << s.run.Dump();
  EXPECT_EQ(s.run.Row(25), std::string(80, ' '));
}

TEST(FlightLogPrinter, PrintedCopyByteForByteAndTheBoxOnTheScreen) {
  Session s(WorkedExample(), {"P"});
  s.RunFrom(Next::FlightLogReport);
  const ProgramRun& run = s.run;
  EXPECT_EQ(run.PrinterBytes(),
            kPrinterHeading + CrLfJoined(Body(kWorkedExampleLeg, kWorkedExampleFooter)));
  // Only the box, with the prompt inside it, in the text colour.
  const Configuration c = TestConfiguration();
  EXPECT_EQ(run.Text(2, 2, 77), "╔" + Repeat("═", 75) + "╗");
  EXPECT_EQ(run.Text(3, 2, 1), "║");
  EXPECT_EQ(run.Text(3, 78, 1), "║");
  EXPECT_EQ(run.Text(4, 2, 77), "╚" + Repeat("═", 75) + "╝");
  EXPECT_EQ(run.Attr(2, 2), MakeAttribute(c.textColor, c.backgroundColor));
  EXPECT_EQ(run.Text(3, 3, 69), kPrompt);
  EXPECT_EQ(run.Attr(3, 6), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(run.Row(1), std::string(80, ' '));
  for (int row = 5; row <= 25; ++row) EXPECT_EQ(run.Row(row), std::string(80, ' ')) << row;
}

TEST(FlightLogPrinter, EveryPCopiesAgain) {
  Session s(WorkedExample(), {"P", "p"});
  s.RunFrom(Next::FlightLogReport);
  const std::string copy =
      kPrinterHeading + CrLfJoined(Body(kWorkedExampleLeg, kWorkedExampleFooter));
  EXPECT_EQ(s.run.PrinterBytes(), copy + copy);
}

TEST(FlightLogKeys, KeyLoop) {
  struct Case {
    std::initializer_list<std::string> keys;
    Next next;
    int beeps;
  };
  const Case cases[] = {
      {{"\r"}, Next::MainMenuFull, 0},
      {{"\x1b"}, Next::MainMenuFull, 0},
      {{"Z", "5", keys::kF1, "\r"}, Next::MainMenuFull, 3},
      {{"r"}, Next::WaypointEntry, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.keys.begin());
    RouteTables route = WorkedExample();
    route.returnTripActive = 1;
    Session s(route, c.keys);
    EXPECT_EQ(PlaceFor(FlightLogReport(s.program.flightLog)), c.next);
    EXPECT_EQ(s.run.console.beeps, c.beeps);
    // Cleared on reaching the keys; "R" sets it again.
    EXPECT_EQ(s.program.state.route.returnTripActive,
              c.next == Next::WaypointEntry ? 1.0f : 0.0f);
  }
}

TEST(FlightLogKeys, ReturnTripCopiesTheRouteForTheReplay) {
  RouteTables route = NumberedRoute(3);
  route.waypointState[1] = "FL";
  route.waypointState[2] = "ga";
  route.waypointState[3] = "AL";
  route.waypointIdent[4] = "OLD";  // a longer route's leftover
  route.waypointLimit = 10;
  Session s(route);
  s.run.console.screen().PrintAt(10, 10, "left over");
  EXPECT_EQ(ReturnTrip(s.program.flightLog), FlightLogStep::WaypointEntry);
  const RouteTables& r = s.program.state.route;
  EXPECT_EQ(r.returnCount, 3);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(r.returnIdent[j], "W" + std::to_string(j));
    EXPECT_EQ(r.returnState[j], route.waypointState[j]);
  }
  EXPECT_EQ(r.returnIdent[4], "");
  EXPECT_EQ(r.returnTripActive, 1);
  EXPECT_EQ(r.waypointLimit, 3);
  EXPECT_EQ(r.waypointCount, 1);
  EXPECT_EQ(s.run.Row(10), std::string(80, ' '));
}

TEST(FlightLogPrinterFailure, AfterAComputedLogTheFlightLogStartsOver) {
  {
    Session s(WorkedExample(), {"P"}, kMissingPrinter);
    s.RunFrom(Next::FlightLogReport);
    EXPECT_EQ(s.run.Row(12).substr(0, 53), std::string(27, ' ') + "The printer is not ready. ");
    EXPECT_EQ(s.run.Text(14, 12, 59),
              "Please consult your documentation to remedy this error: 68 ");
    EXPECT_EQ(s.run.Text(15, 31, 19), "Any Key to Continue");
  }
  // A key: the Flight Log choice again, everything reset.
  Session s(WorkedExample(), {"P", " "}, kMissingPrinter);
  s.RunFrom(Next::FlightLogReport);
  const RouteTables& r = s.program.state.route;
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::FltLog);
  EXPECT_EQ(r.waypointIdent[1], "");
  EXPECT_EQ(r.waypointCount, 1);
  EXPECT_EQ(r.legDistance[1], 0);
}

TEST(FlightLogPrinterFailure, FromThePrintMenuThePrintMenuComesBack) {
  Session s(WorkedExample(), {"1", "P", " "}, kMissingPrinter);
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.run.Text(11, 21, 40), "            P R I N T  M E N U          ") << s.run.Dump();
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::PrintMenu);
  EXPECT_EQ(s.program.state.route.waypointIdent[1], "ORL");
  EXPECT_EQ(s.program.state.route.legDistance[1], 72);
}

}  // namespace
}  // namespace qelvor::testing
