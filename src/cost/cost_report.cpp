#include "cost/cost_report.h"

#include <string>

#include "shell/input.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

using numbers::FormatMask;
using numbers::TextField;

constexpr const char* kClosingPrompt = " Press <ENTER> for Main Menu or <P> for HARDCOPY";

void WriteScreenCopy(CostSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  shell.HighlightColors();
  screen.Clear();
  ReportChannel channel(screen);
  shell.MenuHighlightColors();
  DrawTitleBox(shell);
  shell.HighlightColors();
  shell.WriteAt(3, 28, "       COST ANALYSIS ");
  screen.NewLine();
  shell.TextColors();
  WriteCostBody(shell, channel, session.route, session.cost);
  channel.Close();
  shell.HighlightColors();
  screen.PrintLine(kClosingPrompt);
}

// Only a box shows on the screen while the copy prints, with the prompt
// inside it afterwards.
void WritePrintedCopy(CostSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  screen.Clear();
  ReportChannel channel(shell.io.printer, kCostAnalysisReport);
  shell.MenuHighlightColors();
  DrawTitleBox(shell);
  screen.Locate(3, 16);
  SendPrinterHeading(channel, kCostAnalysisTitle);
  WriteCostBody(shell, channel, session.route, session.cost);
  channel.Close();
  shell.HighlightColors();
  shell.WriteAt(3, 16, kClosingPrompt);
}

}  // namespace

void WriteCostBody(Shell& shell, ReportChannel& out, const RouteTables& route,
                   const CostValues& cost) {
  out.EndLine();
  out.EndLine();
  out.AtColumn(12);
  out.Write("WAYPOINT TO WAYPOINT");
  out.AtColumn(43);
  out.Line(" FLIGHT COST ");
  out.Line(kReportDoubleRule);
  const int legs = LegCount(route);
  for (int i = 1; i <= legs; ++i) {
    out.AtColumn(16);
    out.Write(TextField(route.waypointIdent[i], 4) + " TO " +
              TextField(route.waypointIdent[i + 1], 4));
    out.AtColumn(37);
    out.Line("COST PER LEG  ===> $" + FormatMask("####.##", cost.legCost[i]));
  }
  out.EndLine();
  if (!out.OnPrinter()) shell.HighlightColors();
  out.AtColumn(34);
  out.Line("TOTAL FLIGHT COST ==> $" + FormatMask("####.##", cost.totalCost));
  if (!out.OnPrinter()) shell.TextColors();
  out.Line(kReportDoubleRule);
}

void CostReport(CostSession& session) {
  Shell& shell = session.shell;
  WriteScreenCopy(session);
  // true: a printed copy, after which the same keys are asked again.
  static constexpr MenuItem<bool> kTable[] = {{"\r\x1b", kNoPointerArea, false},
                                              {"P", kNoPointerArea, true}};
  while (WaitForChoice<bool>(shell, kTable)) WritePrintedCopy(session);
}

}  // namespace qelvor
