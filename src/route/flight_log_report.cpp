#include "route/flight_log_report.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/input.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

using numbers::FormatMask;
using numbers::PlainNumber;
using numbers::TextField;

constexpr const char* kClosingPrompt =
    "   Press <ENTER> for MAIN MENU or <P> HARDCOPY or <R> for Return Trip";

struct Field {
  int column;
  std::string text;
};

// One line of fields, each at its column, then the line end.
void WriteFields(ReportChannel& out, const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    out.AtColumn(field.column);
    out.Write(field.text);
  }
  out.EndLine();
}

void WriteLegLines(ReportChannel& out, const RouteTables& r, int i) {
  WriteFields(out, {{11, TextField(r.waypointIdent[i], 4) + "  TO  " +
                             TextField(r.waypointIdent[i + 1], 4)},
                    {32, FormatMask("###", r.legTrueCourse[i]) + " TC"},
                    {42, PlainNumber(r.legDistance[i]) + "NM"},
                    {54, PlainNumber(r.legTime[i]) + "MIN"},
                    {65, FormatMask("###.#", r.legFuel[i]) + " GALS"}});
  WriteFields(out, {{10, TextField(r.waypointFreq[i], 6) + "    " +
                             TextField(r.waypointFreq[i + 1], 6)},
                    {32, FormatMask("###", r.legMagCourse[i]) + " MC"},
                    {42, PlainNumber(r.cumDistance[i]) + "TM"},
                    {51, FormatMask("###.##", r.cumTime[i]) + " T/TM"},
                    {63, FormatMask("###.#", r.cumFuel[i]) + " T/GALS"}});
  out.EndLine();
  out.AtColumn(24);
  out.Line("Actual-");
  out.Line(kReportSingleRule);
}

// The screen copy up to the body: title box and title, the cursor on the
// line below the title.
void StartScreenCopy(Shell& shell) {
  shell.screen().Clear();
  shell.MenuHighlightColors();
  DrawTitleBox(shell);
  shell.HighlightColors();
  shell.WriteAt(3, 18, "                  FLIGHT LOG ");
  shell.screen().NewLine();
  shell.TextColors();
}

// Writes one copy and leaves the screen at the key loop's prompt. The
// printed copy shows only a box on the screen, with the prompt inside it.
void WriteCopy(FlightLogSession& session, bool printer) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  const RouteTables& route = session.route;
  if (printer) {
    screen.Clear();
    ReportChannel channel(session.shell.io.printer, kFlightLogReport);
    DrawBox(shell, 2, 78, 2, 4);
    screen.Locate(3, 3);
    SendPrinterHeading(channel, kFlightLogTitle);
    WriteFlightLogBody(shell, channel, route, kPrinterLineCounter);
    shell.HighlightColors();
    channel.Close();
  } else {
    StartScreenCopy(shell);
    ReportChannel channel(screen);
    WriteFlightLogBody(shell, channel, route, kScreenLineCounter);
    shell.HighlightColors();
    channel.Close();
  }
  screen.PrintLine(kClosingPrompt);
  BlankRow(shell, 25);
  session.route.returnTripActive = 0.0f;
}

}  // namespace

void WriteFlightLogBody(Shell& shell, ReportChannel& out, const RouteTables& r, int lineCounter) {
  out.EndLine();
  out.EndLine();
  out.Write("       WAYPOINT TO WAYPOINT");
  out.AtColumn(32);
  out.Write("COURSE ");
  out.AtColumn(43);
  out.Write("DISTANCE");
  out.AtColumn(56);
  out.Write(" ETE");
  out.AtColumn(65);
  out.Line("  FUEL ");
  out.Line(kReportDoubleRule);

  const int legs = LegCount(r);
  for (int i = 1; i <= legs; ++i) {
    if (++lineCounter == 5) {
      PauseForReader(shell);
      // Three legs to a screenful, the pauses coming before legs 4 and 7:
      // the leg written now is the first of the new screenful.
      lineCounter = 2;
    }
    WriteLegLines(out, r, i);
  }

  out.AtColumn(6);
  out.Write("TAS -" + PlainNumber(r.logTrueAirspeed) + " GS - " + TextField(r.groundSpeedText, 4));
  out.AtColumn(32);
  out.Line("Totals");
  out.Line(kReportDoubleRule);
  out.Line(kVerifyWarning);
  out.EndLine();
}

FlightLogStep FlightLogReport(FlightLogSession& session) {
  Shell& shell = session.shell;
  WriteCopy(session, false);
  enum class Choice { Print, ReturnTrip, MainMenu };
  static constexpr MenuItem<Choice> kTable[] = {{"P", kNoPointerArea, Choice::Print},
                                                {"R", kNoPointerArea, Choice::ReturnTrip},
                                                {"\r\x1b", kNoPointerArea, Choice::MainMenu}};
  for (;;) {
    switch (WaitForChoice<Choice>(shell, kTable)) {
      // Any number of copies: the same three choices follow each one.
      case Choice::Print: WriteCopy(session, true); break;
      case Choice::ReturnTrip: return ReturnTrip(session);
      case Choice::MainMenu: return FlightLogStep::MainMenu;
    }
  }
}

FlightLogStep ReturnTrip(FlightLogSession& session) {
  RouteTables& r = session.route;
  r.returnCount = r.waypointCount;
  // The count is a whole number from 0 to 10 here; held inside the tables
  // whatever it holds.
  const float count = std::nearbyint(r.waypointCount);
  const int waypoints = count > 0.0f ? static_cast<int>(std::min(count, 12.0f)) : 0;
  for (int j = 1; j <= waypoints; ++j) {
    r.returnIdent[j] = r.waypointIdent[j];
    r.returnState[j] = r.waypointState[j];
  }
  r.returnTripActive = 1.0f;
  r.waypointLimit = r.waypointCount;
  r.waypointCount = 1.0f;
  session.shell.screen().Clear();
  return FlightLogStep::WaypointEntry;
}

}  // namespace qelvor
