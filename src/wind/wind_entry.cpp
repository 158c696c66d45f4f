#include "wind/wind_entry.h"

#include <string>

#include "platform/failure.h"
#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "shell/windows.h"
#include "wind/wind_table.h"
#include "wind/wind_triangle.h"

namespace qelvor {
namespace {

constexpr int kMaxHeadings = 9;

struct BandRow {
  int row;
  int labelColumn;
  const char* label;
};
constexpr BandRow kBandRows[kWindBands + 1] = {
    {0, 0, ""},          {12, 23, "SURFACE"}, {14, 23, "3000 FT"},
    {16, 23, "6000 FT"}, {18, 23, "9000 FT"}, {20, 22, "12000 FT"}};

void DrawWindScreen(Shell& shell) {
  Screen& screen = shell.screen();
  shell.TextColors();
  screen.Clear();
  shell.MenuHighlightColors();
  DrawTitleBox(shell);
  shell.HighlightColors();
  shell.WriteAt(3, 18, "       WIND CORRECTION AND GROUNDSPEED       ");
  shell.TextColors();
  shell.WriteAt(6, 1, "                Enter Wind Direction and Velocity at the Prompt.");
  shell.MenuHighlightColors();
  OpenConfiguredWindow(shell, 10, 9, 70, 20);
  shell.MenuTextColors();
  shell.WriteAt(9, 23, "WIND DIRECTION");
  shell.WriteAt(9, 43, "WIND VELOCITY");
  shell.WriteAt(10, 10, std::string(61, '\xCD'));
  for (int a = 1; a <= kWindBands; ++a) {
    shell.WriteAt(kBandRows[a].row, kBandRows[a].labelColumn, kBandRows[a].label);
    shell.WriteAt(kBandRows[a].row, 43, "SPEED IN KNOTS");
  }
}

// One pass of the wind screen; false when a direction was refused and the
// whole screen has to be asked again.
bool AskWinds(WindSession& session) {
  Shell& shell = session.shell;
  WindTables& wind = session.wind;
  session.sectionKey = SectionKey::WindEntry;
  DrawWindScreen(shell);
  for (int a = 1; a <= kWindBands; ++a) {
    shell.MenuHighlightColors();
    // Each answer in the cells up to the next label or the frame, a
    // refused one asked again there with the notice inside the window.
    wind.windDirection[a] = EnterNumberAt(shell, {kBandRows[a].row, 31, 12, 11, 12});
    if (wind.windDirection[a] < 0.0f || wind.windDirection[a] > 360.0f) {
      shell.HighlightColors();
      shell.WriteAt(23, 7, "You must enter a number between 0 and 360  -  Any Key to continue");
      WaitAnyKey(shell);
      return false;
    }
    wind.windSpeed[a] = EnterNumberAt(shell, {kBandRows[a].row, 58, 12, 11, 12});
  }
  return true;
}

// Beeps until Y or N comes; true for Y.
bool WaitYesOrNo(Shell& shell) {
  static constexpr MenuItem<bool> kTable[] = {{"Y", kNoPointerArea, true},
                                              {"N", kNoPointerArea, false}};
  return WaitForChoice<bool>(shell, kTable);
}

// True when the log's courses are to be used, false for typed headings
// (the user has agreed to the clearing of the log).
bool AskCourseSource(Shell& shell) {
  for (;;) {
    shell.HighlightColors();
    shell.screen().Locate(23, 7);
    shell.console().Beep();
    shell.screen().Print(" Use True Course Headings from Previous Flight Plan: <Y> OR <N>");
    shell.TextColors();
    if (WaitYesOrNo(shell)) return true;

    shell.screen().Clear();
    shell.HighlightColors();
    shell.WriteAt(11, 2, "    WARNING:  THIS WILL CLEAR DATA FROM THE FLIGHT LOG JUST COMPLETED");
    shell.TextColors();
    shell.screen().NewLine();
    shell.screen().NewLine();
    shell.screen().PrintLine("                    Do you want to continue?  <Y>es or <N>o");
    if (WaitYesOrNo(shell)) return false;
  }
}

// Enter goes on to the next heading, "D" or Esc stops; others beep.
bool WaitForNextHeading(Shell& shell) {
  static constexpr MenuItem<bool> kTable[] = {{"\r", kNoPointerArea, true},
                                              {"D\x1b", kNoPointerArea, false}};
  return WaitForChoice<bool>(shell, kTable);
}

void EnterHeadings(WindSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  WindTables& wind = session.wind;
  screen.Clear();
  int h = 1;
  for (; h <= kMaxHeadings; ++h) {
    screen.NewLine();
    screen.NewLine();
    screen.PrintLine("  Enter <ENTER> to continue or <D>one");
    if (!WaitForNextHeading(shell)) break;
    screen.NewLine();
    screen.PrintLine("  Heading #" + numbers::PlainNumber(static_cast<float>(h)));
    wind.headingCourse[h] = EnterNumber(shell, "  Enter heading (True Course)    | ");
    screen.NewLine();
    wind.headingVar[h] =
        EnterNumber(shell, "  Enter Magnetic Variation; Enter West as POS and East as NEG(-)| ");
    wind.headingCourse[h] = HeadingWithVariation(wind.headingCourse[h], wind.headingVar[h]);
  }
  UseHeadingsAsCourses(wind, h, session.route);

  screen.Clear();
  shell.WriteAt(10, 3, "The Heading on the Wind Correction Table Will reflect Maganetic Correction.");
  ShowAnyKeyLine(shell);
  WaitAnyKey(shell);
}

void AskTrueAirspeed(WindSession& session) {
  Shell& shell = session.shell;
  Screen& screen = shell.screen();
  RouteTables& route = session.route;
  const float previous = route.logTrueAirspeed;
  shell.TextColors();
  screen.Clear();
  shell.WriteAt(12, 20, "  Enter True Airspeed    | " + numbers::PlainNumber(previous));
  screen.NewLine();
  shell.HighlightColors();
  const float typed = EnterNumberAt(shell, {12, 48, kRestOfRow, 14, 20});
  route.logTrueAirspeed = typed == 0.0f ? previous : typed;
  screen.NewLine();
  screen.NewLine();
  screen.Clear();
  screen.SetColor(shell.config.highlightColor + 16, shell.config.backgroundColor);
  shell.WriteAt(10, 36, "COMPUTING");
  shell.console().Present();
}

}  // namespace

WindStep WindCorrection(WindSession& session) {
  while (!AskWinds(session)) {
  }
  if (!AskCourseSource(session.shell)) EnterHeadings(session);
  RouteTables& route = session.route;
  const float previousAirspeed = route.logTrueAirspeed;
  AskTrueAirspeed(session);
  try {
    ComputeWindTable(route, session.wind);
  } catch (const Failure&) {
    // An airspeed the table cannot be computed for must not stay in the
    // log, nor be offered again as the one to keep.
    route.logTrueAirspeed = previousAirspeed;
    throw;
  }
  return WindTable(session);
}

}  // namespace qelvor
