// The flight plan on the screen: the defaults question, the form with its
// values, the entries, the confirmation, the printed copy, print-menu item
// 2, and the failures with their resume points.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "flight_plan_fixture.h"
#include "flightplan/flight_plan_report.h"
#include "shell/numbers.h"

namespace qelvor::testing {
namespace {

const Configuration kColors = TestConfiguration();
const std::uint8_t kHighlight = MakeAttribute(kColors.highlightColor, kColors.backgroundColor);
const std::uint8_t kText = MakeAttribute(kColors.textColor, kColors.backgroundColor);

std::string PrintedCopy(const FlightPlanRecord& plan) {
  std::string bytes = kPlanPrinterHeading;
  for (const std::string& line : FlightPlanReportLines(plan)) bytes += line + "\r\n";
  return bytes;
}

TEST(FlightPlanQuestion, ItsTextsAndSectionKey) {
  PlanRun s;
  s.RunFrom(Next::FlightPlan);
  EXPECT_EQ(s.run.Text(12, 20, 39), kQuestion);
  EXPECT_EQ(s.run.Text(14, 13, 52), "If <Y> the file `PLAN.DAT' must be on your Data Disk");
  EXPECT_EQ(s.run.Text(15, 15, 48), "and can be created from the Disk Operations Menu");
  EXPECT_EQ(s.run.Attr(12, 20), kHighlight);
  EXPECT_EQ(s.run.Attr(1, 1), kHighlight);  // cleared in the highlight colours
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::FltPlan);
  EXPECT_EQ(ResumePointFor(SectionKey::FltPlan), Next::FlightPlan);
}

struct QuestionCase {
  const char* name;
  std::vector<std::string> keys;
  bool mainMenu;  // else the question still waits
  int beeps;
};

void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.name; }

class QuestionKeys : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionKeys, LeadWhereTheyShould) {
  const QuestionCase& c = GetParam();
  PlanRun s;
  for (const std::string& key : c.keys) s.Key(key);
  s.RunFrom(Next::FlightPlan);
  EXPECT_EQ(s.AtMainMenu(), c.mainMenu) << s.run.Dump();
  if (!c.mainMenu) {
    EXPECT_EQ(s.run.Text(12, 20, 39), kQuestion);
  }
  EXPECT_EQ(s.run.console.beeps, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Table, QuestionKeys,
                         ::testing::Values(QuestionCase{"Q", {"q"}, true, 0},
                                           QuestionCase{"Esc", {"\x1b"}, true, 0},
                                           QuestionCase{"others beep", {"1", "\r", "Z"}, false, 3},
                                           QuestionCase{"then Q", {"X", "Q"}, true, 1}));

// The click on the menu item is still held when the question starts to
// wait: one beep for it, and the question waits again for the release.
TEST(FlightPlanQuestion, ClickStillHeldFromTheMenuEndsOneWaitOnly) {
  PlanRun s(RouteTables{}, "LPT1.PRN", true);
  s.run.console.HoldLeft(16, 35).ReleaseLeft().Key("Q");
  s.RunFrom(Next::MainMenuFull);
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::FltPlan);
  EXPECT_EQ(s.run.console.beeps, 1);
  EXPECT_TRUE(s.AtMainMenu());
}

TEST(FlightPlanForm, BoxLabelsAndValuesOverTheQuestion) {
  PlanRun s(RouteOf({"ORL", "VRB"}));
  s.plan() = FilledRecord();
  s.plan().route = "TYPED OVER EARLIER";
  s.Key("N");
  s.RunFrom(Next::FlightPlan);
  const ProgramRun& run = s.run;
  const std::string h = "═", v = "║";
  EXPECT_EQ(run.Text(2, 34, 11), "FLIGHT PLAN");
  EXPECT_EQ(run.Text(4, 5, 72), "╔═VFR - IFR═╦2AIRCRAFT ID╦3AIRCRAFT TYPE═╦4  TRUE═══╦5DEPARTURE╦6DEPART╗");
  EXPECT_EQ(run.Text(5, 5, 72), v + "   DVFR    " + v + std::string(12, ' ') + v +
                                    " SPECIAL EQUIP " + v + " AIRSPEED " + v + "   POINT  " + v +
                                    "PROPOSE" + v);
  EXPECT_EQ(run.Text(9, 5, 72), "╠8 ROUTE OF FLIGHT " + Repeat(h, 6) + "╩" + Repeat(h, 15) + "╩" +
                                    Repeat(h, 10) + "╩" + Repeat(h, 10) + "╣       " + v);
  EXPECT_EQ(run.Text(10, 5, 72), v + std::string(62, ' ') + "╠7CRUISE╣");
  EXPECT_EQ(run.Text(14, 5, 72),
            "║9 DESTINATE╦10 ETE " + Repeat(h, 4) + "╦11 REMARKS " + Repeat(h, 27) + "╩" +
                Repeat(h, 7) + "╣");
  EXPECT_EQ(run.Text(18, 5, 72), "║12 FUEL════╬13ALTERNATE╬14 NAME:JANE DOE" +
                                     Repeat(h, 10) + "PHONE:407-555-0100" + Repeat(h, 2) + "╣");
  EXPECT_EQ(run.Text(22, 5, 72), "║15#ABOARD:2╩═17COLOR:WHITE/RED" + Repeat(h, 13) +
                                     "18DEST PHONE:772-555-0199" + Repeat(h, 2) + "╣");
  EXPECT_EQ(run.Text(23, 5, 72), v + std::string(20, ' ') + "[ Press <Enter> if no change ]" +
                                     std::string(20, ' ') + v);
  EXPECT_EQ(run.Text(24, 5, 72), "╚" + Repeat(h, 70) + "╝");
  // The question is all under the box.
  EXPECT_EQ(run.Row(12).find("Use Flight"), std::string::npos);
  // Colours: box and values highlight, labels text, brackets highlight.
  EXPECT_EQ(run.Attr(4, 5), kHighlight);
  EXPECT_EQ(run.Attr(4, 7), kText);
  EXPECT_EQ(run.Attr(11, 7), kHighlight);
  EXPECT_EQ(run.Attr(16, 74), kHighlight);
  EXPECT_EQ(run.Attr(7, 12), kHighlight);
  // Every value at its entry position; the route fields from the route.
  EXPECT_EQ(run.Text(7, 7, 69), "TYPE:VFR  " + v + ":N2345Q     " + v + ":C172/U        " + v +
                                    ": 120     " + v + ":ORL      " + v + "ACTUAL ");
  EXPECT_EQ(run.Text(6, 69, 7), ":1400Z ");
  EXPECT_EQ(run.Text(11, 7, 13), "[ORL TO VRB  ");
  EXPECT_EQ(s.plan().route, "ORL TO VRB");
  EXPECT_EQ(run.Text(12, 69, 5), ":5500");
  EXPECT_EQ(run.Text(15, 18, 7), "HOURS:0");
  EXPECT_EQ(run.Text(16, 6, 51), ":VRB       " + v + "MIN  :45   " + v + " [PHOTO FLIGHT, LOW PASSES ");
  EXPECT_EQ(run.Text(19, 6, 48), "HOURS:4    " + v + ":MLB       " + v + "ADRS:12 Oak St Tampa FL ");
  EXPECT_EQ(run.Text(20, 6, 41), "MIN  :30   " + v + ":PBI       " + v + "AC HOME BASE:ORL ");
  // Waiting at the first entry, the cursor shown.
  EXPECT_EQ(run.console.screen().CursorRow(), 7);
  EXPECT_EQ(run.console.screen().CursorColumn(), 12);
  EXPECT_TRUE(run.console.screen().CursorVisible());
}

TEST(FlightPlanForm, EnterOnEveryFieldKeepsTheRecord) {
  PlanRun s(RouteOf({"ORL", "VRB", "PBI"}, 95));
  s.plan() = FilledRecord();
  s.Key("N").Keep(kFormEntries);
  s.RunFrom(Next::FlightPlan);
  FlightPlanRecord expected = FilledRecord();
  expected.trueAirspeed = " 95";
  expected.route = "ORL TO VRB TO PBI";
  expected.destination = "PBI";
  const FlightPlanRecord& p = s.plan();
  EXPECT_EQ(FlightPlanReportLines(p), FlightPlanReportLines(expected));
  EXPECT_EQ(s.run.Text(23, 28, 27), kIsCorrect);
  EXPECT_EQ(s.run.Attr(23, 31), kHighlight);
}

TEST(FlightPlanForm, DefaultsLoadedOnlyAfterY) {
  const std::string file = "IFR,N77,PA28,BLUE,JOHN ROE,555-1234,1 Main St Orlando FL,KORL\r\n";
  {
    PlanRun s;
    s.plan() = FilledRecord();
    s.run.Write("PLAN.DAT", file);
    s.Key("y");
    s.RunFrom(Next::FlightPlan);
    const FlightPlanRecord& p = s.plan();
    EXPECT_EQ(p.flightRules, "IFR");
    EXPECT_EQ(p.aircraftId, "N77");
    EXPECT_EQ(p.aircraftType, "PA28");
    EXPECT_EQ(p.aircraftColor, "BLUE");
    EXPECT_EQ(p.pilotName, "JOHN ROE");
    EXPECT_EQ(p.pilotPhone, "555-1234");
    EXPECT_EQ(p.pilotAddress, "1 Main St Orlando FL");
    EXPECT_EQ(p.homeBase, "KORL");
    EXPECT_EQ(p.remarks, FilledRecord().remarks);  // not the file's
    EXPECT_EQ(s.run.Text(19, 35, 20), "1 Main St Orlando FL");
    EXPECT_EQ(s.run.Text(22, 27, 4), "BLUE");
  }
  {
    // "N" keeps what the last filling of the form left.
    PlanRun s;
    s.plan() = FilledRecord();
    s.run.Write("PLAN.DAT", file);
    s.Key("N");
    s.RunFrom(Next::FlightPlan);
    EXPECT_EQ(s.plan().flightRules, "VFR");
    EXPECT_EQ(s.plan().pilotAddress, "12 Oak St Tampa FL");
  }
}

TEST(FlightPlanForm, CommasKeptInWholeLineFieldsRefusedInTextFields) {
  PlanRun s(RouteOf({"ORL", "VRB"}));
  s.Key("N");
  s.Line("  VFR").Line("N1,N2").Line("N1").Keep(4);  // type, id refused then taken, ...
  s.Line("ORL, VRB, DIRECT");                         // route, whole line
  s.Keep(4).Line("OVER, THE, BEACH");                 // remarks, whole line
  s.Keep(6).Line("12 Oak St, Apt 4");                 // address
  s.Line("ORL, KISM").Keep(1).Line("RED, WHITE");     // home base, colour
  s.Line("555-12");                                   // destination phone
  s.RunFrom(Next::FlightPlan);
  const FlightPlanRecord& p = s.plan();
  EXPECT_EQ(p.flightRules, "VFR");
  EXPECT_EQ(p.aircraftId, "N1");
  EXPECT_EQ(p.route, "ORL, VRB, DIRECT");
  EXPECT_EQ(p.remarks, "OVER, THE, BEACH");
  EXPECT_EQ(p.pilotAddress, "12 Oak St, Apt 4");
  EXPECT_EQ(p.homeBase, "ORL, KISM");
  EXPECT_EQ(p.aircraftColor, "RED, WHITE");
  EXPECT_EQ(p.destinationPhone, "555-12");
  // The refusal on the line below the identification's entry.
  EXPECT_EQ(s.run.Text(8, 1, 15), "Redo from start");
  EXPECT_EQ(s.run.Text(23, 28, 27), kIsCorrect) << s.run.Dump();
}

TEST(FlightPlanForm, ThousandCharacterAnswerTakenAndCutOnlyOnTheReport) {
  PlanRun s(RouteOf({"ORL", "VRB"}));
  s.Key("N").Keep(11);
  s.run.console.Type(std::string(1000, 'R')).Key("\r");  // remarks
  s.Keep(11).Key("Y").Key("P");
  s.RunFrom(Next::FlightPlan);
  // As much as line entry takes.
  EXPECT_EQ(s.plan().remarks, std::string(255, 'R'));
  const std::vector<std::string> printed = SplitCrLf(s.run.PrinterBytes());
  ASSERT_EQ(printed.size(), 5u + kFlightPlanReportLines);
  EXPECT_EQ(printed[5 + 13], "    | VRB       | MIN  >    | " + std::string(45, 'R') + "|");
  EXPECT_TRUE(s.AtMainMenu());
}

TEST(FlightPlanForm, ThousandCharactersInTheLastFieldScrollButGoOn) {
  PlanRun s(RouteOf({"ORL", "VRB"}));
  s.Key("N").Keep(kFormEntries - 1);
  s.run.console.Type(std::string(1000, '7')).Key("\r");  // destination phone, row 22
  s.Key("Y").Key("\r");
  s.RunFrom(Next::FlightPlan);
  EXPECT_EQ(s.plan().destinationPhone, std::string(255, '7'));
  EXPECT_TRUE(s.AtMainMenu());
}

struct ConfirmCase {
  const char* name;
  std::vector<std::string> keys;  // after the 23 entries
  const char* row23;              // what row 23 shows from column 16, or the question
  bool mainMenu;
  bool printed;
  int beeps;
};

void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.name; }

class ConfirmationKeys : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmationKeys, LeadWhereTheyShould) {
  const ConfirmCase& c = GetParam();
  PlanRun s(RouteOf({"ORL", "VRB"}));
  s.plan() = FilledRecord();
  s.Key("N").Keep(kFormEntries);
  for (const std::string& key : c.keys) s.Key(key);
  s.RunFrom(Next::FlightPlan);
  EXPECT_EQ(s.AtMainMenu(), c.mainMenu) << s.run.Dump();
  if (!c.mainMenu) {
    const std::string expected = c.row23;
    const int column = expected == kQuestion ? 20 : 16;
    const int row = expected == kQuestion ? 12 : 23;
    EXPECT_EQ(s.run.Text(row, column, static_cast<int>(expected.size())), expected) << s.run.Dump();
  }
  EXPECT_EQ(s.run.PrinterBytes(), c.printed ? PrintedCopy(s.plan()) : "");
  EXPECT_EQ(s.run.console.beeps, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfirmationKeys,
    ::testing::Values(
        ConfirmCase{"others beep", {"Z", "P", "\x1b"}, "", false, false, 3},
        ConfirmCase{"Y offers the hardcopy", {"y"}, kHardcopy, false, false, 0},
        ConfirmCase{"Enter offers the hardcopy", {"\r"}, kHardcopy, false, false, 0},
        ConfirmCase{"N asks the defaults question again", {"n"}, kQuestion, false, false, 0},
        ConfirmCase{"Enter to the main menu", {"Y", "Z", "\r"}, "", true, false, 1},
        ConfirmCase{"Esc to the main menu", {"Y", "\x1b"}, "", true, false, 0},
        ConfirmCase{"P prints, then the main menu", {"Y", "p"}, "", true, true, 0}));

struct FailureCase {
  const char* name;
  const char* planFile;  // nullptr: none
  const char* printer;
  std::vector<std::string> keys;  // up to the error page
  int row, column;
  const char* message;
  int errorNumber;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FlightPlanFailures : public ::testing::TestWithParam<FailureCase> {
 protected:
  // The flight plan with a filled record, the case's file and printer, and
  // the case's keys plus `more`.
  std::unique_ptr<PlanRun> Run(const std::vector<std::string>& more) {
    const FailureCase& c = GetParam();
    auto s = std::make_unique<PlanRun>(RouteOf({"ORL", "VRB"}), c.printer);
    s->plan() = FilledRecord();
    if (c.planFile != nullptr) s->run.Write("PLAN.DAT", c.planFile);
    for (const std::string& key : c.keys) s->Key(key);
    for (const std::string& key : more) s->Key(key);
    s->RunFrom(Next::FlightPlan);
    return s;
  }
};

TEST_P(FlightPlanFailures, ErrorPageThenTheQuestionAgain) {
  const FailureCase& c = GetParam();
  {
    auto s = Run({});
    const std::string message = c.message;
    EXPECT_EQ(s->run.Text(c.row, c.column, static_cast<int>(message.size())), message)
        << s->run.Dump();
    EXPECT_EQ(s->run.Text(14, 12, 59), "Please consult your documentation to remedy this error:" +
                                           numbers::PlainNumber(static_cast<float>(c.errorNumber)));
  }
  auto s = Run({" "});
  EXPECT_EQ(s->run.Text(12, 20, 39), kQuestion) << s->run.Dump();
  EXPECT_EQ(s->run.Row(4), std::string(80, ' '));
  EXPECT_EQ(s->program.state.sectionKey, SectionKey::FltPlan);
  EXPECT_EQ(s->plan().flightRules, "VFR");  // nothing taken from a short file
}

std::vector<std::string> EntriesThen(std::vector<std::string> keys) {
  std::vector<std::string> all = {"N"};
  all.insert(all.end(), kFormEntries, "\r");
  all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FlightPlanFailures,
    ::testing::Values(
        FailureCase{"missing PLAN.DAT", nullptr, "LPT1.PRN", {"Y"}, 12, 19,
                    "The file you tried to access was not found", 53},
        // Fewer than eight fields: the "not available" screen, a key, then
        // the error page.
        FailureCase{"short PLAN.DAT", "IFR,N77,PA28\r\n", "LPT1.PRN", {"Y", " "}, 10, 25,
                    "This selection not available", 62},
        FailureCase{"printer not ready", nullptr, kMissingPrinter, EntriesThen({"Y", "P"}), 12, 28,
                    "The printer is not ready. ", 68}));

}  // namespace
}  // namespace qelvor::testing
