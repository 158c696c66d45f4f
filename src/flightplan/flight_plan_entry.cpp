#include "flightplan/flight_plan_entry.h"

#include "flightplan/flight_plan_form.h"
#include "flightplan/flight_plan_report.h"
#include "flightplan/plan_file.h"
#include "shell/input.h"
#include "shell/menu_table.h"
#include "shell/report_channel.h"

namespace qelvor {
namespace {

enum class Answer { Load, Keep, Quit };

Answer DefaultsQuestion(Shell& shell) {
  shell.WriteAt(12, 20, "Use Flight Plan Defaults: Y/N or <Q>uit");
  shell.WriteAt(14, 13, "If <Y> the file `PLAN.DAT' must be on your Data Disk");
  shell.WriteAt(15, 15, "and can be created from the Disk Operations Menu");
  static constexpr MenuItem<Answer> kTable[] = {{"Y", kNoPointerArea, Answer::Load},
                                                {"N", kNoPointerArea, Answer::Keep},
                                                {"Q\x1b", kNoPointerArea, Answer::Quit}};
  return WaitForChoice<Answer>(shell, kTable);
}

}  // namespace

FlightPlanStep FlightPlanEntry(FlightPlanSession& session) {
  Shell& shell = session.shell;
  shell.HighlightColors();
  shell.screen().Clear();
  session.sectionKey = SectionKey::FltPlan;
  switch (DefaultsQuestion(shell)) {
    case Answer::Quit: return FlightPlanStep::MainMenu;
    case Answer::Load: LoadPlanFile(shell.io.files, session.plan); break;
    case Answer::Keep: break;
  }
  // Drawn over the question, which the box and the labels mostly cover.
  DrawFlightPlanForm(shell);
  RefreshRouteFields(session.plan, session.route);
  WriteFlightPlanValues(shell, session.plan);
  EnterFlightPlanFields(shell, session.plan);
  return FlightPlanConfirmation(session);
}

FlightPlanStep FlightPlanReportScreen(FlightPlanSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  shell.TextColors();
  screen.Clear();
  ReportChannel channel(screen);
  shell.WriteAt(2, 36, " FLIGHT PLAN ");
  WriteFlightPlanBody(channel, screen, session.plan);
  channel.Close();
  return FlightPlanConfirmation(session);
}

FlightPlanStep FlightPlanConfirmation(FlightPlanSession& session) {
  Shell& shell = session.shell;
  shell.HighlightColors();
  shell.WriteAt(23, 28, "   IS THIS CORRECT Y/N     ");
  static constexpr MenuItem<bool> kCorrect[] = {{"N", kNoPointerArea, false},
                                                {"Y\r", kNoPointerArea, true}};
  if (!WaitForChoice<bool>(shell, kCorrect)) return FlightPlanStep::FlightPlan;
  shell.WriteAt(23, 16, "[ Press <ENTER> for Main Menu or <P> for hardcopy ]");
  static constexpr MenuItem<bool> kPrint[] = {{"P", kNoPointerArea, true},
                                              {"\r\x1b", kNoPointerArea, false}};
  if (WaitForChoice<bool>(shell, kPrint)) PrintFlightPlanReport(session);
  return FlightPlanStep::MainMenu;
}

void PrintFlightPlanReport(FlightPlanSession& session) {
  Shell& shell = session.shell;
  shell.screen().Clear();
  ReportChannel channel(shell.io.printer, kFlightPlanReport);
  SendPrinterHeading(channel, kFlightPlanTitle);
  WriteFlightPlanBody(channel, shell.screen(), session.plan);
  channel.Close();
}

}  // namespace qelvor
