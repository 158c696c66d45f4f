// The flight-plan report: the 21 lines for known records, on the printer
// byte for byte.

#include "flightplan/flight_plan_report.h"

#include <gtest/gtest.h>

#include <ostream>

#include "flight_plan_fixture.h"
#include "shell/report_channel.h"

namespace qelvor::testing {
namespace {

// The bare ruled form, copied from the layout by hand.
const FlightPlanReport kEmptyForm = {
    "    |======================================================================|",
    "    |1 TYPE     |2AICRAFT ID |3AIRCRAFT TYPE |4  TRUE   |5DEPARTURE|6DEPART|",
    "    |           |            | SPECIAL EQUIP | AIRSPEED | POINT    |PROPOSE|",
    "    |           |            |               |          |          |       |",
    "    |           |            |               |          |          |ACTUAL |",
    "    |--------------------------------------------------------------|       |",
    "    |8 ROUTE OF FLIGHT:                                            |-------|",
    "    |                                                              |7CRUISE|",
    "    |                                                              | ALT   |",
    "    |                                                              |       |",
    "    |----------------------------------------------------------------------|",
    "    |9 DESTINATE| 10 ETE    |  11 REMARKS:                                 |",
    "    |           | HOURS>    |                                              |",
    "    |           | MIN  >    |                                              |",
    "    |----------------------------------------------------------------------|",
    "    |12 FUEL    |13ALTERNATE|14 NAME:                    PHONE:            |",
    "    | HOURS>    |1>         |ADRS:                                         |",
    "    | MIN  >    |2>         |AC HOME BASE:                                 |",
    "    |----------------------------------------------------------------------|",
    "    |15 #ABOARD:    17 AC COLOR:                  18DEST PHONE:            |",
    "    |======================================================================|",
};

TEST(FlightPlanReport, EmptyRecordIsTheBareForm) {
  EXPECT_EQ(FlightPlanReportLines(FlightPlanRecord{}), kEmptyForm);
}

TEST(FlightPlanReport, EveryLineIs76Characters) {
  FlightPlanRecord longest;
  // Line entry takes at most 255 characters; every field at that length.
  const std::string full(255, 'X');
  for (std::string* f :
       {&longest.flightRules, &longest.aircraftId, &longest.aircraftType, &longest.trueAirspeed,
        &longest.departurePoint, &longest.proposedTime, &longest.route, &longest.cruiseAltitude,
        &longest.destination, &longest.eteHours, &longest.eteMinutes, &longest.remarks,
        &longest.fuelHours, &longest.fuelMinutes, &longest.alternate1, &longest.alternate2,
        &longest.pilotName, &longest.pilotPhone, &longest.pilotAddress, &longest.homeBase,
        &longest.numberAboard, &longest.aircraftColor, &longest.destinationPhone})
    *f = full;
  for (const FlightPlanRecord& record : {FlightPlanRecord{}, FilledRecord(), longest}) {
    const FlightPlanReport lines = FlightPlanReportLines(record);
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].size(), 76u) << "line " << i + 1 << ": " << lines[i];
  }
}

struct LineCase {
  const char* name;
  void (*change)(FlightPlanRecord&);
  int line;  // 1 to 21
  const char* expected;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class ReportLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReportLines, FieldsInTheirPlaces) {
  const LineCase& c = GetParam();
  FlightPlanRecord plan = FilledRecord();
  c.change(plan);
  const FlightPlanRecord before = plan;
  EXPECT_EQ(FlightPlanReportLines(plan)[static_cast<std::size_t>(c.line - 1)], c.expected);
  EXPECT_EQ(plan.route, before.route);  // the record keeps what the report cuts
}

void Unchanged(FlightPlanRecord&) {}

INSTANTIATE_TEST_SUITE_P(
    Table, ReportLines,
    ::testing::Values(
        LineCase{"proposed time", Unchanged, 4,
                 "    |           |            |               |          |          |1400Z  |"},
        // " 120" takes the first four of its nine places.
        LineCase{"first row of items", Unchanged, 5,
                 "    |   VFR     | N2345Q     | C172/U        |  120     | ORL      |ACTUAL |"},
        LineCase{"route", Unchanged, 9,
                 "    |   ORL TO VRB                                                 | ALT   |"},
        LineCase{"route past 59 cut",
                 [](FlightPlanRecord& p) {
                   p.route = "ORL TO VRB TO PBI TO MIA TO EYW TO MTH TO APF TO RSW TO PGD TO SRQ";
                 },
                 9, "    |   ORL TO VRB TO PBI TO MIA TO EYW TO MTH TO APF TO RSW TO PGD| ALT   |"},
        LineCase{"cruise altitude", Unchanged, 10,
                 "    |                                                              | 5500  |"},
        LineCase{"ete hours", Unchanged, 13,
                 "    |           | HOURS>0   |                                              |"},
        LineCase{"destination, minutes, remarks with their comma", Unchanged, 14,
                 "    | VRB       | MIN  >45  | PHOTO FLIGHT, LOW PASSES                     |"},
        LineCase{"name and phone", Unchanged, 16,
                 "    |12 FUEL    |13ALTERNATE|14 NAME:JANE DOE            PHONE:407-555-0100|"},
        LineCase{"name and phone cut",
                 [](FlightPlanRecord& p) {
                   p.pilotName = "BARTHOLOMEW MONTGOMERY";
                   p.pilotPhone = "(407) 555-0100 x12";
                 },
                 16, "    |12 FUEL    |13ALTERNATE|14 NAME:BARTHOLOMEW MONTGOM PHONE:(407) 555-01|"},
        LineCase{"fuel hours, first alternate, address", Unchanged, 17,
                 "    | HOURS>4   |1>MLB      |ADRS:12 Oak St Tampa FL                       |"},
        LineCase{"fuel minutes, second alternate, home base", Unchanged, 18,
                 "    | MIN  >30  |2>PBI      |AC HOME BASE:ORL                              |"},
        LineCase{"number aboard, colour, destination phone", Unchanged, 20,
                 "    |15 #ABOARD:2   17 AC COLOR:WHITE/RED         18DEST PHONE:772-555-0199|"},
        LineCase{"short fields cut to four",
                 [](FlightPlanRecord& p) { p.numberAboard = "TWELVE"; }, 20,
                 "    |15 #ABOARD:TWEL17 AC COLOR:WHITE/RED         18DEST PHONE:772-555-0199|"}));

TEST(FlightPlanReport, PrintedCopyHeadingThenTheLinesWithoutFormFeed) {
  ProgramRun run;
  {
    ReportChannel channel(run.printer, kFlightPlanReport);
    SendPrinterHeading(channel, kFlightPlanTitle);
    WriteFlightPlanBody(channel, run.screen(), FlightPlanRecord{});
    channel.Close();
  }
  std::string expected = kPlanPrinterHeading;
  for (const std::string& line : kEmptyForm) expected += line + "\r\n";
  EXPECT_EQ(run.PrinterBytes(), expected);
  EXPECT_EQ(run.PrinterBytes().find('\f'), std::string::npos);
  // The printer copy leaves the screen alone.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(run.Row(row), std::string(80, ' ')) << row;
}

TEST(FlightPlanReport, ScreenCopyOnRows4To24WithoutScrolling) {
  ProgramRun run;
  run.screen().PrintAt(2, 36, " FLIGHT PLAN ");
  ReportChannel channel(run.screen());
  WriteFlightPlanBody(channel, run.screen(), FilledRecord());
  const FlightPlanReport lines = FlightPlanReportLines(FilledRecord());
  EXPECT_EQ(run.Text(2, 36, 13), " FLIGHT PLAN ");
  EXPECT_EQ(run.Row(3), std::string(80, ' '));
  for (int i = 0; i < kFlightPlanReportLines; ++i)
    EXPECT_EQ(run.Row(4 + i), lines[static_cast<std::size_t>(i)] + "    ") << run.Dump();
  EXPECT_EQ(run.Row(25), std::string(80, ' '));
}

}  // namespace
}  // namespace qelvor::testing
