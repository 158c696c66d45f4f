// The flight-plan defaults screen: its window and labels, the ten entries,
// the question, PLAN.DAT as saved, the values kept for the run, and the
// form filled from the saved file.

#include "flightplan/defaults_screen.h"

#include <gtest/gtest.h>

#include <ostream>

#include "flight_plan_fixture.h"
#include "flightplan/plan_file.h"

namespace qelvor::testing {
namespace {

const Configuration kColors = TestConfiguration();
const std::uint8_t kMenuText = MakeAttribute(kColors.menuTextColor, kColors.menuBackgroundColor);
const std::uint8_t kMenuHighlight =
    MakeAttribute(kColors.menuHighlightColor, kColors.menuBackgroundColor);
const char* const kCorrect = "IS THIS INFORMATION CORRECT Y/N OR <Q>UIT";

// The ten answers in screen order.
PlanRun& Answer(PlanRun& s, std::initializer_list<const char*> answers) {
  for (const char* answer : answers) s.Line(answer);
  return s;
}

PlanRun& TypePilot(PlanRun& s) {
  return Answer(s, {"VFR", "N2345Q", "C172/U", "WHITE/RED", "JANE DOE", "407-555-0100",
                    "12 Oak St", "Tampa", "FL", "ORL"});
}

TEST(DefaultsScreen, WindowLabelsAndTheFirstEntry) {
  PlanRun s;
  s.program.state.flightPlanDefaults.aircraftId = "N77";
  s.program.state.flightPlanDefaults.city = "Orlando";
  s.RunFrom(Next::FlightPlanDefaults);
  const ProgramRun& run = s.run;
  EXPECT_EQ(run.Text(4, 5, 70),
            "Your responses will be stored on your data disk in the file `PLAN.DAT'");
  EXPECT_EQ(run.Text(5, 22, 37), "You need not respond to all questions");
  EXPECT_EQ(run.Attr(4, 5), MakeAttribute(kColors.highlightColor, kColors.backgroundColor));
  // The window: interior columns 8 to 72, rows 8 to 21, its frame around
  // in the configured style.
  EXPECT_EQ(run.Attr(7, 7), kMenuHighlight);
  EXPECT_EQ(run.Attr(22, 73), kMenuHighlight);
  EXPECT_NE(run.Text(7, 7, 1), " ");
  EXPECT_EQ(run.Text(8, 8, 65), std::string(65, ' '));
  EXPECT_EQ(run.Text(21, 8, 65), std::string(65, ' '));
  EXPECT_EQ(run.Text(9, 10, 43), "Type of flight: VFR, IFR, DVFR ..........| ");
  EXPECT_EQ(run.Text(10, 10, 46), "Your aircraft Identification ............| N77");
  EXPECT_EQ(run.Text(11, 10, 43), "Your aircraft Type ......................| ");
  EXPECT_EQ(run.Text(12, 10, 43), "Your aircraft Colors ....................| ");
  EXPECT_EQ(run.Text(13, 10, 43), "Pilot's name ............................| ");
  EXPECT_EQ(run.Text(14, 10, 43), "Pilot's phone, include area code ........| ");
  EXPECT_EQ(run.Text(15, 10, 27), "Pilot's address- NO COMMAS!");
  EXPECT_EQ(run.Text(16, 10, 27), "Address .................| ");
  EXPECT_EQ(run.Text(17, 10, 34), "City ....................| Orlando");
  EXPECT_EQ(run.Text(18, 10, 27), "State (Abbreviation) ....| ");
  EXPECT_EQ(run.Text(19, 10, 27), "Aicraft home base .......| ");
  EXPECT_EQ(run.Attr(10, 10), kMenuText);
  EXPECT_EQ(run.Attr(17, 37), kMenuText);
  EXPECT_EQ(run.console.screen().CursorRow(), 9);
  EXPECT_EQ(run.console.screen().CursorColumn(), 53);
  EXPECT_EQ(run.console.screen().CurrentAttribute(), kMenuHighlight);
}

TEST(DefaultsScreen, SavedAsOneLineThenTheMainMenu) {
  PlanRun s;
  TypePilot(s).Key("y");
  bool savedWhenShown = true;
  s.run.console.onPresent = [&] { savedWhenShown = s.run.Exists("PLAN.DAT"); };
  s.RunFrom(Next::FlightPlanDefaults);
  EXPECT_TRUE(s.run.Presented("YOUR INFORMATION IS BEING SAVED TO DISK"));
  EXPECT_FALSE(savedWhenShown);
  EXPECT_EQ(s.run.Read("PLAN.DAT"),
            "VFR,N2345Q,C172/U,WHITE/RED,JANE DOE,407-555-0100,12 Oak St Tampa FL,ORL\r\n");
  EXPECT_TRUE(s.AtMainMenu()) << s.run.Dump();
}

TEST(DefaultsScreen, AllEmptyAndCommas) {
  {
    PlanRun s;
    s.Keep(10).Key("Y");
    s.RunFrom(Next::FlightPlanDefaults);
    EXPECT_EQ(s.run.Read("PLAN.DAT"), ",,,,,,  ,\r\n");
  }
  {
    // Commas in the whole-line entries reach the file as blanks; a text
    // entry refuses one and asks again.
    PlanRun s;
    Answer(s, {"VFR", "N1,N2", "N1", "", "RED, WHITE", "", "", "12 Oak St, Apt 4", "Tampa", "FL",
               "ORL, KISM"})
        .Key("Y");
    s.RunFrom(Next::FlightPlanDefaults);
    EXPECT_EQ(s.run.Read("PLAN.DAT"), "VFR,N1,,RED  WHITE,,,12 Oak St  Apt 4 Tampa FL,ORL  KISM\r\n");
    // The screen's own values keep what was typed.
    EXPECT_EQ(s.program.state.flightPlanDefaults.aircraftColors, "RED, WHITE");
  }
}

struct QuestionCase {
  const char* name;
  std::vector<std::string> keys;
  bool mainMenu;
  bool again;  // the screen drawn anew, waiting at its first entry
  int beeps;
};

void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.name; }

class DefaultsQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(DefaultsQuestion, NothingSavedUnlessY) {
  const QuestionCase& c = GetParam();
  PlanRun s;
  s.run.Write("PLAN.DAT", "OLD,,,,,,,\r\n");
  TypePilot(s);
  for (const std::string& key : c.keys) s.Key(key);
  s.RunFrom(Next::FlightPlanDefaults);
  EXPECT_EQ(s.run.Read("PLAN.DAT"), "OLD,,,,,,,\r\n");
  EXPECT_EQ(s.AtMainMenu(), c.mainMenu) << s.run.Dump();
  if (c.again) {
    EXPECT_EQ(s.run.Text(16, 10, 36), "Address .................| 12 Oak St");
    // The question gone with the window drawn again.
    EXPECT_EQ(s.run.Text(22, 21, 1), s.run.Text(22, 8, 1));
    EXPECT_EQ(s.run.console.screen().CursorRow(), 9);
  } else if (!c.mainMenu) {
    EXPECT_EQ(s.run.Text(22, 21, 41), kCorrect);
    EXPECT_EQ(s.run.Attr(22, 21), kMenuHighlight);
  }
  EXPECT_EQ(s.run.console.beeps, c.beeps);
  // Kept for the run whatever the answer.
  EXPECT_EQ(s.program.state.flightPlanDefaults.streetAddress, "12 Oak St");
}

INSTANTIATE_TEST_SUITE_P(
    Table, DefaultsQuestion,
    ::testing::Values(QuestionCase{"question waits", {}, false, false, 0},
                      QuestionCase{"others beep", {"Z", "\r", "1"}, false, false, 3},
                      QuestionCase{"N shows the screen again", {"n"}, false, true, 0},
                      QuestionCase{"Q leaves", {"q"}, true, false, 0},
                      QuestionCase{"Esc leaves", {"\x1b"}, true, false, 0}));

TEST(DefaultsScreen, ShowsTheRunsValuesNeverTheFile) {
  PlanRun s;
  s.run.Write("PLAN.DAT", "IFR,N77,PA28,BLUE,JOHN ROE,555-1234,1 Main St Orlando FL,KORL\r\n");
  s.RunFrom(Next::FlightPlanDefaults);
  EXPECT_EQ(s.run.Text(10, 10, 46), "Your aircraft Identification ............|    ");
  // Typed, left with Q, opened again: the values typed before.
  PlanRun t;
  TypePilot(t).Key("Q");
  t.RunFrom(Next::FlightPlanDefaults);
  EXPECT_FALSE(t.run.RunFrom(t.program, Next::FlightPlanDefaults));
  EXPECT_EQ(t.run.Text(10, 10, 49), "Your aircraft Identification ............| N2345Q");
  EXPECT_EQ(t.run.Text(19, 10, 30), "Aicraft home base .......| ORL");
}

TEST(DefaultsScreen, FullDiskKeepsTheOldFile) {
  PlanRun s;
  s.run.Write("PLAN.DAT", "OLD,,,,,,,\r\n");
  s.run.files.SetWriteFunction(
      [](int, const void*, std::size_t, off_t) -> ssize_t { return 0; });
  s.program.state.sectionKey = SectionKey::DiskMenu;
  TypePilot(s).Key("Y");
  s.RunFrom(Next::FlightPlanDefaults);
  EXPECT_EQ(s.run.Text(12, 8, 66),
            "This disk is full and will not permit the program to write to it. ");
  EXPECT_EQ(s.run.Read("PLAN.DAT"), "OLD,,,,,,,\r\n");
  EXPECT_EQ(ResumePointFor(s.program.state.sectionKey), Next::DiskMenu);
}

TEST(DefaultsScreen, SavedDefaultsFillTheForm) {
  PlanRun s(RouteOf({"ORL", "VRB"}));
  TypePilot(s).Key("Y");
  s.Key("5").Key("Y");  // main menu: Flight Plan, then the defaults
  s.RunFrom(Next::FlightPlanDefaults);
  const FlightPlanRecord& p = s.plan();
  EXPECT_EQ(p.flightRules, "VFR");
  EXPECT_EQ(p.aircraftColor, "WHITE/RED");
  EXPECT_EQ(p.pilotAddress, "12 Oak St Tampa FL");
  EXPECT_EQ(p.homeBase, "ORL");
  EXPECT_EQ(s.run.Text(18, 38, 8), "JANE DOE");
  EXPECT_EQ(s.run.Text(7, 59, 3), "ORL");
}

TEST(FlightLogReset, EmptiesTheFlightPlanAndTheDefaults) {
  PlanRun s;
  s.plan() = FilledRecord();
  s.program.state.flightPlanDefaults.pilotName = "JANE DOE";
  s.RunFrom(Next::FlightLog);
  EXPECT_EQ(s.plan().pilotName, "");
  EXPECT_EQ(s.plan().remarks, "");
  EXPECT_EQ(s.program.state.flightPlanDefaults.pilotName, "");
}

}  // namespace
}  // namespace qelvor::testing
