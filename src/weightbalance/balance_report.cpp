#include "weightbalance/balance_report.h"

#include <string>

#include "platform/processes/printer.h"
#include "shell/input.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "shell/report_channel.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

// One copy of the report through `out`. Positions and colours go to the
// screen whichever way the lines go; the window is drawn on the screen in
// both cases.
void WriteReport(Shell& shell, ReportChannel& out, const std::string& name, const Balance& b) {
  const Configuration& c = shell.config;
  Screen& screen = shell.screen();
  OpenWindow(shell, 10, 6, 70, 16, "", c.frameStyle, c.windowMode, c.menuTextColor,
             c.menuBackgroundColor, 0);
  shell.MenuTextColors();
  screen.Locate(7, 18);
  out.Line("WEIGHT AND BALANCE FOR AIRCRAFT - " + name);
  out.EndLine();

  screen.Locate(10, 15);
  out.Write("The Aircraft Total Weight is.......|");
  screen.SetColor(c.highlightColor, c.menuBackgroundColor);
  out.Line(numbers::PlainNumber(b.totalWeight));
  shell.MenuTextColors();

  if (b.overGross) {
    screen.Locate(8, 30);
    screen.SetColor(OverGrossColor(c.menuHighlightColor), c.menuBackgroundColor);
    out.Line(numbers::PlainNumber(*b.overGross) + " LBS OVER GROSS");
    shell.MenuTextColors();
  }

  screen.Locate(12, 15);
  out.Write("The Aircraft Total Moments is......|");
  shell.MenuHighlightColors();
  out.Line(numbers::PlainNumber(b.totalMoment));
  shell.MenuTextColors();

  screen.Locate(14, 15);
  out.Write("The Aircraft Center of Gravity is..|");
  shell.MenuHighlightColors();
  out.Line(numbers::PlainNumber(b.centerOfGravity));
  shell.MenuTextColors();

  shell.HighlightColors();
  out.Close();
}

}  // namespace

int OverGrossColor(int menuHighlightColor) { return ((menuHighlightColor % 16) + 16) % 16 + 16; }

WbPlace BalanceReport(WeightBalanceProgram& program) {
  Shell& shell = program.shell;
  const AircraftRecord& aircraft = program.state.aircraft;
  const Balance balance = ComputeBalance(aircraft);
  bool toPrinter = false;
  for (;;) {
    shell.screen().Clear();
    if (toPrinter) {
      ReportChannel printer(shell.io.printer, kWeightAndBalanceReport);
      WriteReport(shell, printer, aircraft.aircraftName, balance);
      toPrinter = false;
      continue;
    }
    ReportChannel screen(shell.screen());
    WriteReport(shell, screen, aircraft.aircraftName, balance);
    shell.WriteAt(19, 15, "Press <ENTER> for Main Menu, <P> for Hardcopy");
    shell.WriteAt(20, 15, "or <W> for Weight and Balance Entry");
    shell.WriteAt(23, 9, "Refer to your aircraft's manual for load limits and parameters");
    // P answers with this report's own place: the report once more, on
    // the printer.
    static constexpr MenuItem<WbPlace> kTable[] = {{"\r\x1b", kNoPointerArea, WbPlace::Menu},
                                                   {"W", kNoPointerArea, WbPlace::EntryScreen},
                                                   {"P", kNoPointerArea, WbPlace::Report}};
    const WbPlace next = WaitForChoice<WbPlace>(shell, kTable);
    if (next != WbPlace::Report) return next;
    toPrinter = true;
  }
}

}  // namespace qelvor
