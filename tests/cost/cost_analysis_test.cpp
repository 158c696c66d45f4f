// The cost analysis on the screen: the choice, the renter and owner rate
// screens with their confirmation, the guard against a route without a
// flight log, the report on the screen and on the printer, the print-menu
// entry, and where a printer failure resumes.

#include "cost/cost_analysis.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "qelvor/main_menu.h"
#include "qelvor/sections.h"
#include "route/flight_log_fixture.h"
#include "support/program_run.h"

namespace qelvor::testing {
namespace {

const std::string kGuard = "YOU MUST PREPARE A FLIGHT PLAN PRIOR TO RUNNING COST ANALYSIS !!";
const std::string kRule = "  |" + std::string(73, '=') + "|";
const std::string kReportPrompt = " Press <ENTER> for Main Menu or <P> for HARDCOPY";
const std::string kCostHeading =
    "\r\n\r\n\x1bx1\r\n\x0e             COST ANALYSIS    \r\n\x1bx0\r\n";

std::string LegLine(const std::string& from, const std::string& to, const std::string& cost) {
  return Cols({{16, from + " TO " + to}, {37, "COST PER LEG  ===> $" + cost}});
}

std::string TotalLine(const std::string& total) {
  return Cols({{34, "TOTAL FLIGHT COST ==> $" + total}});
}

// The body as the printer gets it, without the line ends.
std::vector<std::string> Body(std::initializer_list<std::string> legLines,
                              const std::string& total) {
  std::vector<std::string> lines = {"", "",
                                    Cols({{12, "WAYPOINT TO WAYPOINT"}, {43, " FLIGHT COST "}}),
                                    kRule};
  lines.insert(lines.end(), legLines);
  lines.insert(lines.end(), {"", TotalLine(total), kRule});
  return lines;
}

struct CostRun {
  explicit CostRun(bool mouse = false, const std::string& printer = "LPT1.PRN")
      : run(mouse, printer) {
    Configuration config = TestConfiguration();
    if (mouse) config.mouseFlag = "Y";
    run.WriteConfiguration(config);
    run.InstallHelpFile();
    EXPECT_TRUE(ReadConfiguration(program));
    program.state.sectionKey = SectionKey::QlMenu;
  }
  // Orlando - Tampa - Lakeland, 30 and 45 minutes, 8 gallons an hour.
  void FlightLogOfTwoLegs() {
    RouteTables& r = program.state.route;
    r.waypointIdent[1] = "ORL";
    r.waypointIdent[2] = "TPA";
    r.waypointIdent[3] = "LAKELAND";  // cut to four in the report
    r.waypointCount = 3;
    r.legDistance[1] = 72;
    r.legDistance[2] = 28;
    r.legTime[1] = 30;
    r.legTime[2] = 45;
    r.logFuelPerHour = 8;
  }
  void RunFrom(Next first) { EXPECT_FALSE(run.RunFrom(program, first)) << run.Dump(); }
  /// True when `text` stands at (row, column).
  bool Shows(int row, int column, const std::string& text) const {
    return run.Text(row, column, static_cast<int>(text.size())) == text;
  }
  const CostValues& cost() const { return program.state.cost; }

  ProgramRun run;
  MainProgram program{run.platform};
  const Configuration c = TestConfiguration();
};

TEST(CostAnalysis, ChoiceScreen) {
  CostRun s;
  s.RunFrom(Next::CostAnalysis);
  const ProgramRun& run = s.run;
  EXPECT_EQ(run.Text(3, 21, 40), "              COST ANALYSIS             ");
  EXPECT_EQ(run.Attr(3, 40), MakeAttribute(s.c.menuHighlightColor, s.c.backgroundColor));
  EXPECT_EQ(run.Attr(2, 14), MakeAttribute(s.c.menuHighlightColor, s.c.menuBackgroundColor));
  EXPECT_EQ(run.Text(10, 12, 34), "  Do Cost Analysis for:   <R>enter");
  EXPECT_EQ(run.Text(11, 38, 7), "<O>wner");
  EXPECT_EQ(run.Text(12, 38, 6), "<Q>uit");
  EXPECT_EQ(run.Attr(11, 38), MakeAttribute(s.c.textColor, s.c.backgroundColor));
  EXPECT_EQ(run.Text(14, 20, 18), "Enter Selection  |");
  EXPECT_EQ(run.Attr(14, 20), MakeAttribute(s.c.highlightColor, s.c.backgroundColor));
}

struct ChoiceCase {
  const char* name;
  std::string key;  // empty: a click on `click`
  int click;
  int row, column;
  const char* expected;
  int beeps;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class CostChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CostChoices, LeadWhereTheTableSays) {
  const ChoiceCase& k = GetParam();
  CostRun s(k.click != 0);
  if (k.click != 0)
    s.run.console.Click(k.click, 70);
  else
    s.run.console.Key(k.key);
  s.RunFrom(Next::CostAnalysis);
  const std::string expected = k.expected;
  EXPECT_EQ(s.run.Text(k.row, k.column, static_cast<int>(expected.size())), expected)
      << k.name << "\n" << s.run.Dump();
  EXPECT_EQ(s.run.console.beeps, k.beeps) << k.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CostChoices,
    ::testing::Values(ChoiceCase{"r", "r", 0, 4, 25, "       RENTAL ANALYSIS       ", 0},
                      ChoiceCase{"row 10", "", 10, 4, 25, "       RENTAL ANALYSIS       ", 0},
                      ChoiceCase{"o", "o", 0, 4, 26, "       OWNER ANALYSIS       ", 0},
                      ChoiceCase{"row 11", "", 11, 4, 26, "       OWNER ANALYSIS       ", 0},
                      ChoiceCase{"Q", "Q", 0, 10, 38, "M E N U", 0},
                      ChoiceCase{"Esc", "\x1b", 0, 10, 38, "M E N U", 0},
                      ChoiceCase{"row 12", "", 12, 10, 38, "M E N U", 0},
                      ChoiceCase{"x beeps", "x", 0, 11, 38, "<O>wner", 1},
                      ChoiceCase{"row 13 beeps", "", 13, 11, 38, "<O>wner", 1}));

// A run of the analysis from the main menu's choice with `keys`, on a
// route with a flight log of two legs or none.
struct Analysis : CostRun {
  Analysis(std::initializer_list<std::string> keys, bool flightLog = true,
           const std::string& printer = "LPT1.PRN")
      : CostRun(false, printer) {
    if (flightLog) FlightLogOfTwoLegs();
    for (const std::string& key : keys) run.console.Key(key);
  }
  Analysis& From(Next first) {
    RunFrom(first);
    return *this;
  }
};

const std::string kEnter = "\r";
const std::string kEsc = "\x1b";
const std::vector<std::string> kTwoLegsAt3550 = {LegLine("ORL ", "TPA ", "  17.75"),
                                                 LegLine("TPA ", "LAKE", "  26.62")};

TEST(CostAnalysis, GuardAfterTheRatesAreConfirmed) {
  {
    Analysis s({"R", "3", "5", kEnter, "y"}, false);
    s.From(Next::CostAnalysis);
    EXPECT_TRUE(s.Shows(10, 10, kGuard)) << s.run.Dump();
    EXPECT_EQ(s.run.Attr(10, 10), MakeAttribute(s.c.highlightColor, s.c.backgroundColor));
    EXPECT_EQ(s.run.console.beeps, 1);
    // The rate stays as entered.
    EXPECT_EQ(s.cost().hourlyRate, 35.0f);
  }
  // A key, from the keyboard only, goes back to the main menu.
  Analysis s({"R", "3", "5", kEnter, "y", "q"}, false);
  s.From(Next::CostAnalysis);
  EXPECT_TRUE(s.Shows(3, 35, "Q E L V O R")) << s.run.Dump();
}

TEST(CostAnalysis, RouteOfOneWaypointMeetsTheGuard) {
  Analysis s({}, false);
  s.program.state.route.waypointCount = 1;
  s.program.state.route.logFuelPerHour = 8;
  s.run.console.Key("O").Line("2.10").Line("10").Line("5").Key("Y");
  s.From(Next::CostAnalysis);
  EXPECT_TRUE(s.Shows(10, 10, kGuard)) << s.run.Dump();
  EXPECT_EQ(s.cost().hourlyRate, 31.8f);
}

TEST(CostAnalysis, RenterScreenShowsTheCurrentRate) {
  Analysis s({"R"});
  s.program.state.cost.hourlyRate = 40;
  s.From(Next::CostAnalysis);
  EXPECT_TRUE(s.Shows(4, 25, "       RENTAL ANALYSIS       "));
  EXPECT_TRUE(s.Shows(8, 1, "             Enter dollar amounts like this    | 35.50  no `$' "));
  // The current rate follows the label at once; the answer goes at 50.
  EXPECT_TRUE(s.Shows(10, 1, "   Enter Rental Rate of Aircraft per hour      | 40 ")) << s.run.Dump();
  EXPECT_EQ(s.run.screen().CursorColumn(), 50);
}

TEST(CostAnalysis, RenterConfirmation) {
  Analysis s({"R"});
  s.run.console.Line("35.50");
  s.From(Next::CostAnalysis);
  EXPECT_TRUE(s.Shows(12, 24, "Is  $ 35.5  correct?  <Y>es or <N>o")) << s.run.Dump();
}

TEST(CostAnalysis, RenterReportOnTheScreen) {
  Analysis s({"R"});
  s.run.console.Line("35.50").Key("Y");
  s.From(Next::CostAnalysis);
  const ProgramRun& run = s.run;
  EXPECT_TRUE(s.Shows(3, 28, "       COST ANALYSIS ")) << run.Dump();
  EXPECT_EQ(run.Attr(3, 35), MakeAttribute(s.c.highlightColor, s.c.backgroundColor));
  EXPECT_EQ(run.Attr(2, 14), MakeAttribute(s.c.menuHighlightColor, s.c.menuBackgroundColor));
  const std::vector<std::string> body = Body({kTwoLegsAt3550[0], kTwoLegsAt3550[1]}, "  44.37");
  for (std::size_t i = 2; i < body.size(); ++i) {
    std::string padded = body[i];
    padded.resize(80, ' ');
    EXPECT_EQ(run.Row(4 + static_cast<int>(i)), padded) << "row " << 4 + i << "\n" << run.Dump();
  }
  EXPECT_EQ(run.Attr(8, 16), MakeAttribute(s.c.textColor, s.c.backgroundColor));
  EXPECT_EQ(run.Attr(11, 34), MakeAttribute(s.c.highlightColor, s.c.backgroundColor));
  EXPECT_EQ(run.Attr(12, 3), MakeAttribute(s.c.textColor, s.c.backgroundColor));
  EXPECT_TRUE(s.Shows(13, 1, kReportPrompt));
  EXPECT_EQ(run.Attr(13, 2), MakeAttribute(s.c.highlightColor, s.c.backgroundColor));
  EXPECT_TRUE(run.PrinterBytes().empty());
}

TEST(CostAnalysis, NoOrEscAsksAgainOtherKeysBeep) {
  Analysis s({"R"});
  s.run.console.Line("35").Key("z").Key("n").Line("").Key(kEsc).Line("36");
  s.From(Next::CostAnalysis);
  EXPECT_EQ(s.run.console.beeps, 1);
  // Asked three times; the empty answer kept 35, shown as the current rate.
  EXPECT_TRUE(s.Shows(12, 24, "Is  $ 36  c")) << s.run.Dump();
  EXPECT_EQ(s.cost().hourlyRate, 36.0f);
}

std::string PrintedCopy(const std::vector<std::string>& legLines, const std::string& total) {
  std::string bytes = kCostHeading;
  std::vector<std::string> body = Body({}, total);
  body.insert(body.begin() + 4, legLines.begin(), legLines.end());
  for (const std::string& line : body) bytes += line + "\r\n";
  return bytes;
}

TEST(CostAnalysis, PrintedCopyAndPrintAgain) {
  const std::string copy = PrintedCopy(kTwoLegsAt3550, "  44.37");
  {
    Analysis s({"R", "3", "5", ".", "5", kEnter, "Y", "p"});
    s.From(Next::CostAnalysis);
    EXPECT_EQ(s.run.PrinterBytes(), copy);
    // On the screen only the empty title box, the prompt inside it.
    EXPECT_EQ(s.run.Text(2, 14, 1), "╔");
    EXPECT_TRUE(s.Shows(3, 16, kReportPrompt)) << s.run.Dump();
    EXPECT_EQ(s.run.Attr(3, 17), MakeAttribute(s.c.highlightColor, s.c.backgroundColor));
    EXPECT_EQ(s.run.Row(6), std::string(80, ' '));
  }
  {
    Analysis s({"R", "3", "5", ".", "5", kEnter, "Y", "p", "x", "P"});
    s.From(Next::CostAnalysis);
    EXPECT_EQ(s.run.PrinterBytes(), copy + copy);
    EXPECT_EQ(s.run.console.beeps, 1);
  }
  Analysis s({"R", "3", "5", ".", "5", kEnter, "Y", "p", kEnter});
  s.From(Next::CostAnalysis);
  EXPECT_TRUE(s.Shows(3, 35, "Q E L V O R")) << s.run.Dump();
}

TEST(CostAnalysis, OwnerRateTwice) {
  Analysis first({"o"});
  first.run.console.Line("2.10").Line("10").Line("5").Key("Y").Key(kEnter);
  first.From(Next::CostAnalysis);
  EXPECT_EQ(first.cost().hourlyRate, 31.8f);
  EXPECT_EQ(first.cost().fuelPricePerGallon, 2.1f);

  // Again, on the values the first run left: shown as current values.
  auto again = [&](std::initializer_list<std::string> keys) {
    auto s = std::make_unique<Analysis>(keys);
    s->program.state.cost = first.cost();
    s->From(Next::CostAnalysis);
    return s;
  };
  {
    auto s = again({"o"});
    EXPECT_TRUE(s->Shows(4, 26, "       OWNER ANALYSIS       "));
    EXPECT_TRUE(
        s->Shows(8, 1, "             Enter dollar amounts like this    | 1.25 or 35.50  no `$' "));
    EXPECT_TRUE(s->Shows(10, 1, "    Enter cost of fuel per Gallon              | 2.1 "));
    EXPECT_TRUE(s->Shows(11, 1, "    Enter Engine Reserve allotment per hour    | 10 "));
    EXPECT_TRUE(s->Shows(12, 1, "    Enter Misc Cost of Operation per hour      | 5 "))
        << s->run.Dump();
  }
  {
    auto s = again({"o", kEnter, kEnter, kEnter});
    EXPECT_TRUE(s->Shows(14, 24, "Is this correct?  <Y>es or <N>o")) << s->run.Dump();
  }
  auto s = again({"o", kEnter, kEnter, kEnter, "y"});
  EXPECT_EQ(s->cost().hourlyRate, 31.8f);
  // 30 minutes at 31.80 is 15.90, 45 minutes 23.85.
  EXPECT_TRUE(s->Shows(8, 37, "COST PER LEG  ===> $  15.90")) << s->run.Dump();
  EXPECT_TRUE(s->Shows(11, 34, "TOTAL FLIGHT COST ==> $  39.75"));
}

TEST(CostAnalysis, AmountsThatAreNotNumbers) {
  // A dollar sign or a word reads as 0; a number followed by text is the
  // number; a comma is refused by the entry.
  Analysis s({"O"});
  s.program.state.cost.fuelPricePerGallon = 2;
  s.program.state.cost.engineReservePerHour = 3;
  s.run.console.Line("$35").Line("ten").Line("1,5").Line("7 dollars");
  s.From(Next::CostAnalysis);
  EXPECT_EQ(s.cost().fuelPricePerGallon, 0.0f);
  EXPECT_EQ(s.cost().engineReservePerHour, 0.0f);
  EXPECT_EQ(s.cost().miscCostPerHour, 7.0f);
  EXPECT_TRUE(s.Shows(13, 1, "Redo from start")) << s.run.Dump();
}

TEST(CostAnalysis, PrintMenuItemFourShowsTheLastFigures) {
  {
    // Before any analysis: the legs of the route at zero.
    Analysis s({"4"});
    s.From(Next::PrintMenu);
    EXPECT_TRUE(s.Shows(8, 37, "COST PER LEG  ===> $   0.00")) << s.run.Dump();
    EXPECT_TRUE(s.Shows(11, 34, "TOTAL FLIGHT COST ==> $   0.00"));
  }
  {
    Analysis s({"R", "3", "5", ".", "5", kEnter, "Y", kEnter, "8", "c"});
    s.From(Next::CostAnalysis);
    EXPECT_TRUE(s.Shows(9, 37, "COST PER LEG  ===> $  26.62")) << s.run.Dump();
    EXPECT_TRUE(s.Shows(11, 34, "TOTAL FLIGHT COST ==> $  44.37"));
  }
  // Printed, never recomputed from a changed rate; Esc to the main menu.
  Analysis s({"C", "p", kEsc});
  s.program.state.cost.hourlyRate = 100;
  s.program.state.cost.legCost = {0, 17.75f, 26.62f};
  s.program.state.cost.totalCost = 44.37f;
  s.From(Next::PrintMenu);
  EXPECT_EQ(s.run.PrinterBytes(), PrintedCopy(kTwoLegsAt3550, "  44.37"));
  EXPECT_TRUE(s.Shows(3, 35, "Q E L V O R")) << s.run.Dump();
}

TEST(CostAnalysis, PrinterFailureResumesAtTheKeySetLast) {
  {
    // From the print menu: the print menu again, the figures intact.
    Analysis s({"4", "P"}, true, "missing/LPT1.PRN");
    s.program.state.cost.legCost[1] = 17.75f;
    s.From(Next::PrintMenu);
    EXPECT_TRUE(s.Shows(12, 28, "The printer is not ready. ")) << s.run.Dump();
  }
  {
    Analysis s({"4", "P", " "}, true, "missing/LPT1.PRN");
    s.program.state.cost.legCost[1] = 17.75f;
    s.From(Next::PrintMenu);
    EXPECT_TRUE(s.Shows(11, 21, "            P R I N T  M E N U          ")) << s.run.Dump();
    EXPECT_EQ(s.cost().legCost[1], 17.75f);
  }
  // From the main menu: the cost analysis sets no key of its own.
  Analysis s({"R", "3", "5", ".", "5", kEnter, "Y", "P", " "}, true, "missing/LPT1.PRN");
  s.From(Next::CostAnalysis);
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::QlMenu);
  EXPECT_TRUE(s.Shows(3, 35, "Q E L V O R")) << s.run.Dump();
  EXPECT_EQ(s.cost().totalCost, 44.37f);
}

TEST(CostAnalysis, FlightLogChoiceEmptiesTheValues) {
  Analysis s({"R", "3", "5", ".", "5", kEnter, "Y", kEnter, "1"});
  s.From(Next::CostAnalysis);
  EXPECT_TRUE(s.Shows(25, 2, "<D>= Done")) << s.run.Dump();
  EXPECT_EQ(s.cost().hourlyRate, 0.0f);
  EXPECT_EQ(s.cost().legCost[2], 0.0f);
  EXPECT_EQ(s.cost().totalCost, 0.0f);
}

}  // namespace
}  // namespace qelvor::testing
