// The wind-correction table on the screen and on the printer: the lines of
// the worked example, legs and bands without a solution, the pauses, the key
// loop, the print-menu entry and the printer failures with their resume
// points.

#include "wind/wind_table.h"

#include <gtest/gtest.h>

#include "wind/wind_fixture.h"

namespace qelvor::testing {
namespace {

// The wind correction of the worked example up to the table's key loop.
void ToWorkedTable(Session& s) {
  TypeWinds(s.run.console);
  s.run.console.Key("Y").Line("");
}

TEST(WindTableScreen, WorkedExampleRowByRow) {
  Session s(WorkedExample());
  ToWorkedTable(s);
  s.RunFrom(Next::WindCorrection);
  const ProgramRun& run = s.run;
  const Configuration c = TestConfiguration();
  EXPECT_EQ(run.Text(3, 18, 38), "       WIND CORRECTION / GROUND SPEED ");
  EXPECT_EQ(run.Attr(3, 30), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(run.Text(2, 14, 1), "╔");
  EXPECT_EQ(run.Attr(2, 14), MakeAttribute(c.menuHighlightColor, c.menuBackgroundColor));
  // The body from its second blank line on, row 5.
  const std::vector<std::string> body = WindBody(kWorkedWindsLine, kWorkedLeg);
  for (std::size_t i = 1; i < body.size(); ++i)
    EXPECT_EQ(run.Row(4 + static_cast<int>(i)), Padded(body[i])) << "row " << 4 + i << "\n"
                                                                  << run.Dump();
  EXPECT_EQ(run.Attr(10, 6), MakeAttribute(c.textColor, c.backgroundColor));
  EXPECT_EQ(run.Row(18), Padded(kEnterOrHardcopy));
  EXPECT_EQ(run.Attr(18, 3), MakeAttribute(c.highlightColor, c.backgroundColor));
  EXPECT_EQ(run.Row(20), Padded(kRecalculateOffer));
  EXPECT_EQ(run.Attr(20, 3), MakeAttribute(c.textColor, c.backgroundColor));
  EXPECT_TRUE(run.PrinterBytes().empty());
}

TEST(WindTablePrinter, HeadingThenTheScreensLines) {
  Session s(WorkedExample());
  ToWorkedTable(s);
  s.run.console.Key("P").Key("p");
  s.RunFrom(Next::WindCorrection);
  const std::string copy =
      kWindPrinterHeading + CrLfJoined(WindBody(kWorkedWindsLine, kWorkedLeg));
  EXPECT_EQ(s.run.PrinterBytes(), copy + copy);
  // Only the title box on the screen, the prompt inside it.
  EXPECT_EQ(s.run.Text(2, 14, 1), "╔");
  EXPECT_EQ(s.run.Text(3, 16, 48), kEnterOrHardcopy);
  EXPECT_EQ(s.run.Text(5, 1, 56), kRecalculateOffer);
  EXPECT_EQ(s.run.Row(6), std::string(80, ' '));
}

TEST(WindTableScreen, NoLegsBeforeAnyFlightLog) {
  Session s;
  ToWorkedTable(s);
  s.RunFrom(Next::WindCorrection);
  const std::vector<std::string> body = WindBody(kWorkedWindsLine, {});
  for (std::size_t i = 1; i < body.size(); ++i)
    EXPECT_EQ(s.run.Row(4 + static_cast<int>(i)), Padded(body[i])) << s.run.Dump();
}

// A table of nine legs, leg i holding i in every figure.
WindTables NumberedWinds() {
  WindTables wind;
  for (int i = 1; i <= 9; ++i)
    for (int a = 1; a <= kWindBands; ++a)
      wind.windTime[i][a] = wind.windGroundSpeed[i][a] = wind.windTrueHeading[i][a] =
          wind.windMagHeading[i][a] = static_cast<float>(i);
  return wind;
}

TEST(WindTableScreen, NineLegsPauseBeforeLegsFourAndSeven) {
  const std::string anyKey = std::string(30, ' ') + "Any Key to Continue";
  const auto table = [](std::initializer_list<std::string> keys) {
    auto s = std::make_unique<Session>(NumberedRoute(10), keys);
    s->program.state.wind = NumberedWinds();
    s->RunFrom(Next::PrintWindTable);
    return s;
  };
  {
    auto s = table({});
    EXPECT_EQ(s->run.Text(25, 1, 49), anyKey);
    // Legs 1 to 3 shown, the screen scrolled by one line.
    EXPECT_EQ(s->run.Text(9, 6, 8), "W1 TO W2") << s->run.Dump();
    EXPECT_EQ(s->run.Text(19, 6, 8), "W3 TO W4");
    EXPECT_EQ(s->run.Text(23, 1, 77), kLegRule);
  }
  {
    auto s = table({"a"});
    EXPECT_EQ(s->run.Text(25, 1, 49), anyKey);
    EXPECT_EQ(s->run.Text(19, 6, 8), "W6 TO W7") << s->run.Dump();
    EXPECT_EQ(s->run.Text(22, 24, 6), "  6 MH");
  }
  {
    auto s = table({"a", "b"});
    EXPECT_EQ(s->run.Text(25, 1, 49), std::string(49, ' ')) << s->run.Dump();
    EXPECT_EQ(s->run.Row(23), Padded(kRecalculateOffer));
    EXPECT_EQ(s->run.Text(3, 6, 8), "W7 TO W8") << s->run.Dump();
    EXPECT_EQ(s->run.Text(13, 6, 9), "W9 TO W10");
  }
  {
    // The printed copy never pauses: "P" right after the screen's pauses.
    auto s = table({"a", "b", "P"});
    const std::vector<std::string> printed = SplitCrLf(s->run.PrinterBytes());
    ASSERT_EQ(printed.size(), 5u + 6 + 9 * 5 + 3);
    EXPECT_EQ(printed[5 + 6 + 8 * 5],
              Cols({{6, "W9 TO W10"}, {24, "  9 ETE"}, {36, "  9 ETE"}, {47, "  9 ETE"},
                    {58, "  9 ETE"}, {69, "  9 ETE"}}));
    EXPECT_EQ(s->run.Text(3, 16, 48), kEnterOrHardcopy);
  }
}

TEST(WindTableKeys, EnterOrEscForTheMainMenuOthersBeep) {
  for (const char* leave : {"\r", "\x1b"}) {
    Session s(WorkedExample());
    ToWorkedTable(s);
    s.run.console.Key("x").Key(leave);
    s.RunFrom(Next::WindCorrection);
    EXPECT_EQ(s.run.console.beeps, 2);  // the course question, then "x"
    EXPECT_EQ(s.run.Text(10, 38, 7), "M E N U");
  }
}

TEST(WindTablePrintMenu, ShowsTheTableAsItStands) {
  Session s(WorkedExample(), {"3"});
  s.program.state.sectionKey = SectionKey::PrintMenu;
  s.program.state.wind.windDirection[1] = 270;
  s.program.state.wind.windSpeed[1] = 20;
  s.program.state.wind.windGroundSpeed[1][1] = 77;  // not what a computation gives
  s.program.state.wind.windImpossible[1][5] = true;
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.run.Text(8, 1, 30), "   WIND HDG/VELOCITY > 270/ 20") << s.run.Dump();
  EXPECT_EQ(s.run.Text(11, 24, 6), " 77 GS");
  EXPECT_EQ(s.run.Text(11, 69, 6), "*** GS");
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::PrintMenu);
}

TEST(WindTablePrinterFailure, ResumesWhereTheTableWasEntered) {
  {
    // After the wind correction: the wind entry again, the winds asked anew.
    Session s(WorkedExample(), {}, kMissingPrinter);
    ToWorkedTable(s);
    s.run.console.Key("P");
    s.RunFrom(Next::WindCorrection);
    EXPECT_EQ(s.run.Text(12, 28, 26), "The printer is not ready. ") << s.run.Dump();
    Session resumed(WorkedExample(), {}, kMissingPrinter);
    ToWorkedTable(resumed);
    resumed.run.console.Key("P").Key(" ");
    resumed.RunFrom(Next::WindCorrection);
    EXPECT_EQ(resumed.run.Text(3, 18, 45), "       WIND CORRECTION AND GROUNDSPEED       ");
  }
  {
    // From the print menu: the print menu again, the table intact.
    Session s(WorkedExample(), {"3", "P", " "}, kMissingPrinter);
    s.program.state.sectionKey = SectionKey::PrintMenu;
    s.program.state.wind.windGroundSpeed[1][1] = 77;
    s.RunFrom(Next::PrintMenu);
    EXPECT_EQ(s.run.Text(11, 21, 40), "            P R I N T  M E N U          ") << s.run.Dump();
    EXPECT_EQ(s.program.state.wind.windGroundSpeed[1][1], 77);
  }
}

}  // namespace
}  // namespace qelvor::testing
