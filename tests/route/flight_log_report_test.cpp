// The flight-log report: the lines of the body for known tables.

#include "route/flight_log_report.h"

#include <gtest/gtest.h>

#include <ostream>

#include "route/flight_log_fixture.h"

namespace qelvor::testing {
namespace {

class FlightLogReportTest : public ::testing::Test {
 protected:
  // The body as the printer receives it, one entry per CR LF line.
  std::vector<std::string> BodyLines(const RouteTables& route) {
    Session s;
    {
      ReportChannel channel(s.run.printer, kFlightLogReport);
      WriteFlightLogBody(s.program.shell, channel, route, kPrinterLineCounter);
      channel.Close();
    }
    return SplitCrLf(s.run.PrinterBytes());
  }
};

TEST_F(FlightLogReportTest, WorkedExampleBody) {
  EXPECT_EQ(BodyLines(WorkedExample()), Body(kWorkedExampleLeg, kWorkedExampleFooter));
}

struct LineCase {
  const char* name;
  void (*change)(RouteTables&);
  int line;  // of the body: 4 and 5 are the two lines of leg 1, 9 the footer
  std::string expected;
};

// Test names show the case, not its bytes.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }


class BodyLineCases : public FlightLogReportTest,
                      public ::testing::WithParamInterface<LineCase> {};

TEST_P(BodyLineCases, ShowsTheTable) {
  const LineCase& c = GetParam();
  RouteTables route = WorkedExample();
  c.change(route);
  const std::vector<std::string> lines = BodyLines(route);
  ASSERT_GT(lines.size(), static_cast<std::size_t>(c.line)) << c.name;
  EXPECT_EQ(lines[static_cast<std::size_t>(c.line)], c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BodyLineCases,
    ::testing::Values(
        LineCase{"identifiers cut to four",
                 [](RouteTables& r) {
                   r.waypointIdent[1] = "VORLANDO";
                   r.waypointIdent[2] = "X";
                 },
                 4,
                 Cols({{11, "VORL  TO  X   "}, {32, "242 TC"}, {42, " 72 NM"}, {54, " 41 MIN"},
                       {65, "  5.1 GALS"}})},
        LineCase{"frequencies cut to six",
                 [](RouteTables& r) {
                   r.waypointFreq[1] = "116.025";
                   r.waypointFreq[2] = "";
                 },
                 5,
                 Cols({{10, "116.02          "}, {32, "245 MC"}, {42, " 72 TM"},
                       {51, "  0.41 T/TM"}, {63, "  5.1 T/GALS"}})},
        // 2.5 minutes of climb on a 36-minute leg.
        LineCase{"fractional climb", [](RouteTables& r) { r.legTime[1] = 38.5f; }, 4,
                 Cols({{11, "ORL   TO  TPA "}, {32, "242 TC"}, {42, " 72 NM"},
                       {54, " 38.5 MIN"}, {65, "  5.1 GALS"}})},
        // Too wide for "###.#": in full after a "%".
        LineCase{"fuel overflow", [](RouteTables& r) { r.legFuel[1] = 1234.5f; }, 4,
                 Cols({{11, "ORL   TO  TPA "}, {32, "242 TC"}, {42, " 72 NM"}, {54, " 41 MIN"},
                       {65, "%1234.5 GALS"}})},
        // Rounded first: 999.96 is 1000.0, one column too many.
        LineCase{"total fuel overflow", [](RouteTables& r) { r.cumFuel[1] = 999.96f; }, 5,
                 Cols({{10, "112.2     116.4 "}, {32, "245 MC"}, {42, " 72 TM"},
                       {51, "  0.41 T/TM"}, {63, "%1000.0 T/GALS"}})},
        // A time with all seven digits runs past column 65: the fuel goes on
        // the next line at its own column instead of running into "MIN".
        LineCase{"time past the fuel column", [](RouteTables& r) { r.legTime[1] = 38.33333f; },
                 5, Cols({{65, "  5.1 GALS"}})},
        LineCase{"after a recalculation",
                 [](RouteTables& r) {
                   r.recalcGroundSpeed = 95;
                   SetGroundSpeedText(r);
                 },
                 9, Cols({{6, "TAS - 120  GS -  95 "}, {32, "Totals"}})},
        LineCase{"negative airspeed",
                 [](RouteTables& r) { r.logTrueAirspeed = -80; }, 9,
                 Cols({{6, "TAS --80  GS - ?   "}, {32, "Totals"}})}));

TEST_F(FlightLogReportTest, RouteWithoutLegsShowsHeadingFooterAndWarning) {
  RouteTables route = WorkedExample();
  route.waypointCount = 1;
  EXPECT_EQ(BodyLines(route), Body({}, kWorkedExampleFooter));
}

}  // namespace
}  // namespace qelvor::testing
