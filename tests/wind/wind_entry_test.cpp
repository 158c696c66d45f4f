// The wind entry: the winds-aloft window and its validation, the course
// source question, the heading path and the true-airspeed prompt, walked
// through the main program's sections.

#include <gtest/gtest.h>

#include "qelvor/sections.h"
#include "wind/wind_fixture.h"

namespace qelvor::testing {
namespace {

const std::string kCourseQuestion =
    " Use True Course Headings from Previous Flight Plan: <Y> OR <N>";
const std::string kDirectionMessage =
    "You must enter a number between 0 and 360  -  Any Key to continue";

TEST(WindEntry, FailuresResumeAtTheStartOfTheWindEntry) {
  EXPECT_EQ(ResumePointFor(SectionKey::WindEntry), Next::WindCorrection);
}

TEST(WindEntry, WindowTextsColoursAndTheFirstAnswer) {
  Session s(WorkedExample());
  s.RunFrom(Next::WindCorrection);
  const ProgramRun& run = s.run;
  const Configuration c = TestConfiguration();
  const std::uint8_t menuText = MakeAttribute(c.menuTextColor, c.menuBackgroundColor);
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::WindEntry);
  EXPECT_EQ(run.Text(2, 14, 1), "╔");
  EXPECT_EQ(run.Text(3, 18, 45), "       WIND CORRECTION AND GROUNDSPEED       ");
  EXPECT_EQ(run.Attr(3, 30), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(run.Text(6, 1, 64),
            "                Enter Wind Direction and Velocity at the Prompt.");
  EXPECT_EQ(run.Attr(6, 20), MakeAttribute(c.textColor, c.backgroundColor));
  // The window: interior rows 9-20, columns 10-70, frame around it.
  EXPECT_EQ(run.Text(8, 9, 1), "╒");
  EXPECT_EQ(run.Text(21, 71, 1), "╛");
  EXPECT_EQ(run.Text(9, 23, 14), "WIND DIRECTION");
  EXPECT_EQ(run.Text(9, 43, 13), "WIND VELOCITY");
  EXPECT_EQ(run.Text(10, 10, 61), Repeat("═", 61));
  EXPECT_EQ(run.Attr(10, 40), menuText);
  const struct {
    int row, column;
    const char* label;
  } bands[] = {{12, 23, "SURFACE"}, {14, 23, "3000 FT"}, {16, 23, "6000 FT"},
               {18, 23, "9000 FT"}, {20, 22, "12000 FT"}};
  for (const auto& band : bands) {
    const std::string label = band.label;
    EXPECT_EQ(run.Text(band.row, band.column, static_cast<int>(label.size()) + 1), label + " ");
    EXPECT_EQ(run.Text(band.row, 43, 14), "SPEED IN KNOTS");
    EXPECT_EQ(run.Attr(band.row, 45), menuText);
  }
  EXPECT_EQ(run.console.screen().CursorRow(), 12);
  EXPECT_EQ(run.console.screen().CursorColumn(), 31);
  EXPECT_EQ(run.console.screen().CurrentAttribute(),
            MakeAttribute(c.menuHighlightColor, c.menuBackgroundColor));
}

TEST(WindEntry, AnswersGoToTheirBandsAndColumns) {
  Session s(WorkedExample());
  s.run.console.Line("270").Line("20").Line("0");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(12, 31, 3), "270");
  EXPECT_EQ(s.run.Text(12, 58, 2), "20");
  EXPECT_EQ(s.run.Text(14, 31, 1), "0");
  EXPECT_EQ(s.run.console.screen().CursorColumn(), 58);
  EXPECT_EQ(s.program.state.wind.windDirection[1], 270);
  EXPECT_EQ(s.program.state.wind.windSpeed[1], 20);
}

TEST(WindEntry, DirectionOutsideTheCircleAsksAllFiveAgain) {
  for (const char* bad : {"361", "-1"}) {
    SCOPED_TRACE(bad);
    Session s(WorkedExample());
    s.run.console.Line("270").Line("20").Line("90").Line("10").Line(bad);
    s.RunFrom(Next::WindCorrection);
    EXPECT_EQ(s.run.Text(23, 7, 65), kDirectionMessage);
    // No speed asked for the refused direction.
    EXPECT_EQ(s.run.Text(16, 58, 2), "  ");

    Session again(WorkedExample());
    again.run.console.Line("270").Line("20").Line("90").Line("10").Line(bad).Key("x");
    again.RunFrom(Next::WindCorrection);
    // The whole screen anew, none of the answers on it.
    EXPECT_EQ(again.run.Text(12, 31, 3), "   ");
    EXPECT_EQ(again.run.Text(14, 31, 2), "  ");
    EXPECT_EQ(again.run.Text(23, 7, 20), std::string(20, ' '));
    EXPECT_EQ(again.run.console.screen().CursorRow(), 12);
    EXPECT_EQ(again.run.console.screen().CursorColumn(), 31);
  }
}

TEST(WindEntry, BothEndsOfTheCircleAreAccepted) {
  Session s(WorkedExample());
  TypeWinds(s.run.console, {{"360", "5"}, {"0", "5"}, {"360", "0"}, {"0", "0"}, {"180.5", "9"}});
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(23, 7, 63), kCourseQuestion);
  EXPECT_EQ(s.run.console.beeps, 1);  // the question's own beep
  EXPECT_EQ(s.program.state.wind.windDirection[5], 180.5f);
}

// A refused answer is asked again in its own cells, the notice inside the
// window: it was asked on the next rows, over the window's frame.
TEST(WindEntry, NotANumberIsAskedAgainInsideTheWindow) {
  struct Case {
    const char* what;
    std::vector<const char*> lines;
    int row, column;  // where the next answer goes
  };
  const Case kCases[] = {
      {"a direction", {"west"}, 12, 31},
      {"a speed", {"270", "fast"}, 12, 58},
      {"the last band's speed", {"1", "1", "2", "2", "3", "3", "4", "4", "5", "5,5"}, 20, 58},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Session s(WorkedExample());
    for (const char* line : c.lines) s.run.console.Line(line);
    s.RunFrom(Next::WindCorrection);
    EXPECT_EQ(s.run.Text(11, 12, 15), "Redo from start") << s.run.Dump();
    EXPECT_EQ(s.run.Text(c.row, c.column, 12), std::string(12, ' '));
    EXPECT_EQ(s.run.screen().CursorRow(), c.row);
    EXPECT_EQ(s.run.screen().CursorColumn(), c.column);
    for (int row = 9; row <= 20; ++row) {
      EXPECT_EQ(s.run.Text(row, 9, 1), "│") << row;
      EXPECT_EQ(s.run.Text(row, 71, 1), "│") << row;
    }
    EXPECT_EQ(s.run.Row(22), std::string(80, ' '));
  }
  Session s(WorkedExample());
  s.run.console.Line("west").Line("270");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.program.state.wind.windDirection[1], 270);
  EXPECT_EQ(s.run.Text(11, 12, 15), std::string(15, ' '));
  EXPECT_EQ(s.run.Text(12, 31, 4), "270 ");
}

TEST(WindEntry, CoursesOfTheLogThenTheAirspeedShown) {
  Session s(WorkedExample(), {});
  TypeWinds(s.run.console);
  s.run.console.Key("q").Key("Y");  // "q" is refused with a beep
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.console.beeps, 2);
  const Configuration c = TestConfiguration();
  // The airspeed of the log shown after the prompt, the answer asked at 48.
  EXPECT_EQ(s.run.Text(12, 20, 31), "  Enter True Airspeed    |  120");
  EXPECT_EQ(s.run.Attr(12, 22), MakeAttribute(c.textColor, c.backgroundColor));
  EXPECT_EQ(s.run.console.screen().CursorRow(), 12);
  EXPECT_EQ(s.run.console.screen().CursorColumn(), 48);
  EXPECT_EQ(s.run.console.screen().CurrentAttribute(),
            MakeAttribute(c.highlightColor, c.backgroundColor));
}

TEST(WindEntry, EnterAloneKeepsTheAirspeedAndTheLogIsUntouched) {
  const RouteTables before = WorkedExample();
  Session s(before);
  TypeWinds(s.run.console);
  s.run.console.Key("Y").Line("");
  s.RunFrom(Next::WindCorrection);
  const RouteTables& r = s.program.state.route;
  EXPECT_EQ(r.logTrueAirspeed, 120);
  EXPECT_EQ(r.waypointIdent[1], "ORL");
  EXPECT_EQ(r.legDistance[1], 72);
  EXPECT_EQ(r.waypointCount, 2);
  EXPECT_EQ(s.program.state.wind.windGroundSpeed[1][1], 102);
  EXPECT_EQ(s.run.Text(10, 1, 80), Padded(kWorkedLeg[0])) << s.run.Dump();
}

TEST(WindEntry, ComputingIsOnTheTerminalWhileTheTableIsComputed) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("Y").Line("");
  float groundSpeedWhenShown = -1;
  s.run.console.onPresent = [&] {
    groundSpeedWhenShown = s.program.state.wind.windGroundSpeed[1][1];
  };
  s.RunFrom(Next::WindCorrection);
  EXPECT_TRUE(s.run.Presented("COMPUTING"));
  EXPECT_EQ(groundSpeedWhenShown, 0);  // not computed yet
  EXPECT_EQ(s.program.state.wind.windGroundSpeed[1][1], 102);
}

TEST(WindEntry, AirspeedTypedReplacesOnlyTheLogsWorkingSpeed) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("Y").Line("100");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.program.state.route.logTrueAirspeed, 100);
  EXPECT_EQ(s.program.state.route.enteredTrueAirspeed, 120);
  // Calm at 3,000 ft: the ground speed is the airspeed.
  EXPECT_EQ(s.program.state.wind.windGroundSpeed[1][2], 100);
}

TEST(WindEntry, NoThenNoAsksAgainOverTheWarning) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("N").Key("Z").Key("N");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(11, 2, 69),
            "    WARNING:  THIS WILL CLEAR DATA FROM THE FLIGHT LOG JUST COMPLETED");
  EXPECT_EQ(s.run.Text(13, 1, 59), "                    Do you want to continue?  <Y>es or <N>o");
  EXPECT_EQ(s.run.Text(23, 7, 63), kCourseQuestion);
  EXPECT_EQ(s.run.console.beeps, 3);  // two questions, one refused key
  // Nothing is cleared until the warning is answered "Y".
  EXPECT_EQ(s.program.state.route.waypointIdent[1], "ORL");
}

TEST(WindEntry, DoneAtTheFirstHeadingLeavesNoLegs) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("N").Key("Y").Key("D").Key("k").Line("");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.program.state.route.waypointCount, 1);
  EXPECT_EQ(s.program.state.route.legTrueCourse[1], 0);
  // The table of no legs: the winds line, then the closing rule.
  EXPECT_EQ(s.run.Text(9, 1, 77), kSingleRule) << s.run.Dump();
  EXPECT_EQ(s.run.Text(10, 1, 77), kDoubleRule);
  EXPECT_EQ(s.run.Text(11, 1, 75), kWarning);
}

TEST(WindEntry, TypedHeadingsWithTheirVariationsBecomeTheLegs) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("N").Key("Y");
  s.run.console.Key("\r").Line("355").Line("10");
  s.run.console.Key("\r").Line("5").Line("-10");
  s.run.console.Key("\x1b");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(10, 3, 75),
            "The Heading on the Wind Correction Table Will reflect Maganetic Correction.")
      << s.run.Dump();
  EXPECT_EQ(s.run.Text(25, 31, 19), "Any Key to Continue");
  const RouteTables& r = s.program.state.route;
  EXPECT_EQ(r.waypointCount, 3);
  EXPECT_EQ(r.legTrueCourse[1], 5);
  EXPECT_EQ(r.legTrueCourse[2], 355);
  EXPECT_EQ(s.program.state.wind.headingVar[2], -10);
  for (int l = 1; l <= 3; ++l) {
    EXPECT_EQ(r.waypointIdent[l], "");
    EXPECT_EQ(r.waypointVar[l], 0);
    EXPECT_EQ(r.legDistance[l], 0);
  }
}

TEST(WindEntry, HeadingBlocksFollowOneAnother) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("N").Key("Y").Key("\r").Line("90");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Row(3).substr(0, 37), "  Enter <ENTER> to continue or <D>one");
  EXPECT_EQ(s.run.Row(5).substr(0, 14), "  Heading # 1 ");
  EXPECT_EQ(s.run.Row(6).substr(0, 37), "  Enter heading (True Course)    | 90");
  EXPECT_EQ(s.run.Row(8).substr(0, 66),
            "  Enter Magnetic Variation; Enter West as POS and East as NEG(-)| ");
}

TEST(WindEntry, NineHeadingsStopWithoutAskingForMore) {
  Session s(WorkedExample());
  TypeWinds(s.run.console);
  s.run.console.Key("N").Key("Y");
  for (int h = 1; h <= 9; ++h) s.run.console.Key("\r").Line(std::to_string(10 * h)).Line("2");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(25, 31, 19), "Any Key to Continue") << s.run.Dump();
  const RouteTables& r = s.program.state.route;
  EXPECT_EQ(r.waypointCount, 10);
  EXPECT_EQ(r.legTrueCourse[9], 92);
  EXPECT_EQ(LegCount(r), 9);
}

TEST(WindEntry, HeadingPathTableShowsEmptyIdentifiersAndNoDistance) {
  Session s(WorkedExample());
  TypeWinds(s.run.console, {{"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}});
  s.run.console.Key("N").Key("Y").Key("\r").Line("355").Line("10").Key("D");
  s.run.console.Key(" ").Line("");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(10, 1, 30), Cols({{6, " TO "}, {24, "  0 ETE"}})) << s.run.Dump();
  EXPECT_EQ(s.run.Text(12, 1, 29), Cols({{6, "CRS     5"}, {24, "  5 TH"}}));
  EXPECT_EQ(s.run.Text(13, 1, 29), Cols({{6, "DIST  0 "}, {24, "  5 MH"}}));
}

TEST(WindEntry, AirspeedOfNothingIsTheDivisionByZeroPageThenTheWindsAgain) {
  RouteTables route = WorkedExample();
  route.logTrueAirspeed = 0;
  Session s(route);
  TypeWinds(s.run.console);
  s.run.console.Key("Y").Line("0");
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(12, 23, 37), "You must supply data for calculations") << s.run.Dump();
  EXPECT_EQ(s.run.Text(14, 12, 59),
            "Please consult your documentation to remedy this error: 11 ");

  Session resumed(route);
  TypeWinds(resumed.run.console);
  resumed.run.console.Key("Y").Line("0").Key(" ");
  resumed.RunFrom(Next::WindCorrection);
  EXPECT_EQ(resumed.run.Text(3, 18, 45), "       WIND CORRECTION AND GROUNDSPEED       ");
  EXPECT_EQ(resumed.run.console.screen().CursorRow(), 12);
}

TEST(WindEntry, EnormousFiguresEndInTheErrorHandler) {
  // An airspeed and a tail wind at the edge of the float range add up past
  // it: the overflow page, never inf on the screen.
  const std::string huge = "3" + std::string(38, '0');
  Session s(WorkedExample());
  TypeWinds(s.run.console, {{"62", huge.c_str()}, {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}});
  s.run.console.Key("Y").Line(huge);
  s.RunFrom(Next::WindCorrection);
  EXPECT_EQ(s.run.Text(14, 12, 58),
            "Please consult your documentation to remedy this error: 6 ")
      << s.run.Dump();
  // The log keeps its own airspeed, offered again at the next try.
  EXPECT_EQ(s.program.state.route.logTrueAirspeed, 120);
  // An exponent is no number to the entry.
  Session typed(WorkedExample());
  TypeWinds(typed.run.console);
  typed.run.console.Key("Y").Line("1E30");
  typed.RunFrom(Next::WindCorrection);
  EXPECT_EQ(typed.run.Text(14, 20, 15), "Redo from start");
  EXPECT_EQ(typed.run.Text(12, 20, 33), "  Enter True Airspeed    |  120  ");
  EXPECT_EQ(typed.program.state.route.logTrueAirspeed, 120);
}

}  // namespace
}  // namespace qelvor::testing
