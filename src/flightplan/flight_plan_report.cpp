#include "flightplan/flight_plan_report.h"

#include "platform/console/screen.h"
#include "shell/numbers.h"
#include "shell/report_channel.h"

namespace qelvor {
namespace {

using numbers::TextField;

const std::string kMargin = "    |";

std::string Rule(char c) { return kMargin + std::string(70, c) + "|"; }

}  // namespace

FlightPlanReport FlightPlanReportLines(const FlightPlanRecord& p) {
  const std::string blank62 = kMargin + std::string(62, ' ');
  return {
      Rule('='),
      "    |1 TYPE     |2AICRAFT ID |3AIRCRAFT TYPE |4  TRUE   |5DEPARTURE|6DEPART|",
      "    |           |            | SPECIAL EQUIP | AIRSPEED | POINT    |PROPOSE|",
      "    |           |            |               |          |          |" +
          TextField(p.proposedTime, 7) + "|",
      "    |   " + TextField(p.flightRules, 8) + "| " + TextField(p.aircraftId, 11) + "| " +
          TextField(p.aircraftType, 14) + "| " + TextField(p.trueAirspeed, 9) + "| " +
          TextField(p.departurePoint, 9) + "|ACTUAL |",
      kMargin + std::string(62, '-') + "|       |",
      "    |8 ROUTE OF FLIGHT:                                            |-------|",
      blank62 + "|7CRUISE|",
      "    |   " + TextField(p.route, 59) + "| ALT   |",
      blank62 + "| " + TextField(p.cruiseAltitude, 6) + "|",
      Rule('-'),
      "    |9 DESTINATE| 10 ETE    |  11 REMARKS:                                 |",
      "    |           | HOURS>" + TextField(p.eteHours, 4) +
          "|                                              |",
      "    | " + TextField(p.destination, 10) + "| MIN  >" + TextField(p.eteMinutes, 4) + "| " +
          TextField(p.remarks, 45) + "|",
      Rule('-'),
      "    |12 FUEL    |13ALTERNATE|14 NAME:" + TextField(p.pilotName, 19) + " PHONE:" +
          TextField(p.pilotPhone, 12) + "|",
      "    | HOURS>" + TextField(p.fuelHours, 4) + "|1>" + TextField(p.alternate1, 9) +
          "|ADRS:" + TextField(p.pilotAddress, 41) + "|",
      "    | MIN  >" + TextField(p.fuelMinutes, 4) + "|2>" + TextField(p.alternate2, 9) +
          "|AC HOME BASE:" + TextField(p.homeBase, 33) + "|",
      Rule('-'),
      "    |15 #ABOARD:" + TextField(p.numberAboard, 4) + "17 AC COLOR:" +
          TextField(p.aircraftColor, 18) + "18DEST PHONE:" + TextField(p.destinationPhone, 12) +
          "|",
      Rule('='),
  };
}

void WriteFlightPlanBody(ReportChannel& channel, Screen& screen, const FlightPlanRecord& plan) {
  int row = kFlightPlanReportTopRow;
  for (const std::string& line : FlightPlanReportLines(plan)) {
    if (channel.OnPrinter()) {
      channel.Line(line);
    } else {
      screen.Locate(row++, 1);
      channel.Write(line);
    }
  }
}

}  // namespace qelvor
