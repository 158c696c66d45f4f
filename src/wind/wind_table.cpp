#include "wind/wind_table.h"

#include <string>

#include "shell/input.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "shell/windows.h"
#include "wind/recalculation_screen.h"

namespace qelvor {
namespace {

using numbers::FormatMask;
using numbers::PlainNumber;

constexpr int kScreenLineCounter = 1;
constexpr int kPrinterLineCounter = -11;

// Where each band's figures start, band 1 to 5; the winds line sits a
// column further left from band 2 on.
constexpr int kBandColumns[kWindBands + 1] = {0, 24, 36, 47, 58, 69};
constexpr int kWindColumns[kWindBands + 1] = {0, 24, 35, 46, 57, 69};

constexpr const char* kLegRule =
    "  | - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - |";
constexpr const char* kBandHeadings =
    "     TRUE COURSE       SURFACE     3,000      6,000      9,000      12,000";

// One line of a leg: its own text at column 6, then one figure per band.
void WriteBandLine(ReportChannel& out, const std::string& lead, const WindTables& wind,
                   const WindGrid<float>& figures, int leg, const char* suffix) {
  out.AtColumn(6);
  out.Write(lead);
  for (int a = 1; a <= kWindBands; ++a) {
    out.AtColumn(kBandColumns[a]);
    // No solution for this leg and band: the figure would be a made-up one.
    const bool impossible = wind.windImpossible[leg][a];
    out.Write((impossible ? std::string("***") : FormatMask("###", figures[leg][a])) + suffix);
  }
  out.EndLine();
}

void WriteLeg(ReportChannel& out, const RouteTables& r, const WindTables& w, int i) {
  WriteBandLine(out, r.waypointIdent[i] + " TO " + r.waypointIdent[i + 1], w, w.windTime, i,
                " ETE");
  WriteBandLine(out, "TAS   " + FormatMask("###", r.logTrueAirspeed), w, w.windGroundSpeed, i,
                " GS");
  WriteBandLine(out, "CRS   " + FormatMask("###", r.legTrueCourse[i]), w, w.windTrueHeading, i,
                " TH");
  WriteBandLine(out, "DIST " + PlainNumber(r.legDistance[i]), w, w.windMagHeading, i, " MH");
  out.Line(kLegRule);
}

// After the body, on the screen at the cursor: the choices of the key loop.
void WriteClosingPrompt(Shell& shell) {
  Screen& screen = shell.screen();
  screen.PrintLine(" Press <ENTER> for MAIN MENU or <P> for HARDCOPY");
  screen.NewLine();
  shell.TextColors();
  screen.PrintLine(" To Recalculate FLIGHT LOG Based on Groundspeed Type <R>");
  BlankRow(shell, 25);
}

void WriteScreenCopy(WindSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  screen.Clear();
  ReportChannel channel(screen);
  shell.MenuHighlightColors();
  DrawTitleBox(shell);
  shell.HighlightColors();
  shell.WriteAt(3, 18, "       WIND CORRECTION / GROUND SPEED ");
  screen.NewLine();
  shell.TextColors();
  WriteWindTableBody(shell, channel, session.route, session.wind, kScreenLineCounter);
  shell.HighlightColors();
  channel.Close();
  WriteClosingPrompt(shell);
}

// The printed copy leaves only the title box on the screen, with the
// prompt written inside it.
void WritePrinterCopy(WindSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  screen.Clear();
  ReportChannel channel(shell.io.printer, kWindCorrectionReport);
  DrawTitleBox(shell);
  screen.Locate(3, 16);
  SendPrinterHeading(channel, kWindCorrectionTitle);
  WriteWindTableBody(shell, channel, session.route, session.wind, kPrinterLineCounter);
  shell.HighlightColors();
  channel.Close();
  WriteClosingPrompt(shell);
}

}  // namespace

void WriteWindTableBody(Shell& shell, ReportChannel& out, const RouteTables& r,
                        const WindTables& w, int lineCounter) {
  out.EndLine();
  out.EndLine();
  out.Line(kBandHeadings);
  out.Line(kReportDoubleRule);
  out.Write("   WIND HDG/VELOCITY > ");
  for (int a = 1; a <= kWindBands; ++a) {
    out.AtColumn(kWindColumns[a]);
    out.Write(FormatMask("###", w.windDirection[a]) + "/" + FormatMask("###", w.windSpeed[a]));
  }
  out.EndLine();
  out.Line(kReportSingleRule);

  const int legs = LegCount(r);
  for (int i = 1; i <= legs; ++i) {
    if (++lineCounter == 5) {
      PauseForReader(shell);
      // The leg written now is the first of the new screenful, so that the
      // pauses come before legs 4 and 7 as on the flight log.
      lineCounter = 2;
    }
    WriteLeg(out, r, w, i);
  }

  out.Line(kReportDoubleRule);
  out.Line(kVerifyWarning);
  out.EndLine();
}

WindStep WindTable(WindSession& session) {
  Shell& shell = session.shell;
  WriteScreenCopy(session);
  enum class Choice { MainMenu, Recalculate, Print };
  static constexpr MenuItem<Choice> kTable[] = {{"\r\x1b", kNoPointerArea, Choice::MainMenu},
                                                {"R", kNoPointerArea, Choice::Recalculate},
                                                {"P", kNoPointerArea, Choice::Print}};
  for (;;) {
    switch (WaitForChoice<Choice>(shell, kTable)) {
      case Choice::MainMenu: return WindStep::MainMenu;
      case Choice::Recalculate: return Recalculation(session);
      case Choice::Print: WritePrinterCopy(session); break;
    }
  }
}

}  // namespace qelvor
