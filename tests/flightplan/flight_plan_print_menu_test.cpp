// Print-menu item 2: the report on the screen, the confirmation over it,
// the printed copy and a printer failure that goes back to the print menu.

#include <gtest/gtest.h>

#include "flight_plan_fixture.h"
#include "flightplan/flight_plan_report.h"

namespace qelvor::testing {
namespace {

const Configuration kColors = TestConfiguration();

TEST(PrintMenuFlightPlan, ReportOnRows4To24AndTheConfirmationOverIt) {
  PlanRun s(RouteOf({"ORL", "PBI"}));
  s.plan() = FilledRecord();  // its route fields are not refreshed here
  s.Key("2");
  s.RunFrom(Next::PrintMenu);
  const ProgramRun& run = s.run;
  EXPECT_EQ(run.Row(1), std::string(80, ' '));
  EXPECT_EQ(run.Text(2, 36, 13), " FLIGHT PLAN ");
  EXPECT_EQ(run.Attr(2, 37), MakeAttribute(kColors.textColor, kColors.backgroundColor));
  const FlightPlanReport lines = FlightPlanReportLines(FilledRecord());
  for (int i = 0; i < kFlightPlanReportLines; ++i) {
    std::string expected = lines[static_cast<std::size_t>(i)] + "    ";
    if (4 + i == 23) expected.replace(27, 27, kIsCorrect);
    EXPECT_EQ(run.Row(4 + i), expected) << run.Dump();
  }
  EXPECT_EQ(run.Attr(23, 31), MakeAttribute(kColors.highlightColor, kColors.backgroundColor));
  EXPECT_EQ(s.program.state.sectionKey, SectionKey::PrintMenu);
}

TEST(PrintMenuFlightPlan, NeverFilledShowsTheBareForm) {
  PlanRun s;
  s.Key("f");
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.run.Text(8, 1, 76), FlightPlanReportLines(FlightPlanRecord{})[4]);
  EXPECT_EQ(s.run.Text(23, 28, 27), kIsCorrect);
}

TEST(PrintMenuFlightPlan, ConfirmationLeadsOn) {
  {
    PlanRun s;
    s.plan() = FilledRecord();
    s.Key("2").Key("Y").Key("P");
    s.RunFrom(Next::PrintMenu);
    std::string copy = kPlanPrinterHeading;
    for (const std::string& line : FlightPlanReportLines(FilledRecord())) copy += line + "\r\n";
    EXPECT_EQ(s.run.PrinterBytes(), copy);
    EXPECT_TRUE(s.AtMainMenu());
  }
  {
    PlanRun s;
    s.Key("2").Key("N");
    s.RunFrom(Next::PrintMenu);
    EXPECT_EQ(s.run.Text(12, 20, 39), kQuestion);
    EXPECT_EQ(s.program.state.sectionKey, SectionKey::FltPlan);
  }
}

TEST(PrintMenuFlightPlan, PrinterNotReadyBackToThePrintMenu) {
  PlanRun s(RouteTables{}, kMissingPrinter);
  s.plan() = FilledRecord();
  s.Key("2").Key("\r").Key("P").Key(" ");
  s.RunFrom(Next::PrintMenu);
  EXPECT_EQ(s.run.Text(11, 21, 40), "            P R I N T  M E N U          ") << s.run.Dump();
  EXPECT_EQ(s.plan().remarks, FilledRecord().remarks);  // the data intact
}

}  // namespace
}  // namespace qelvor::testing
