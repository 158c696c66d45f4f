#include "flightplan/defaults_screen.h"

#include <string>

#include "flightplan/flight_plan_form.h"
#include "flightplan/plan_file.h"
#include "shell/input.h"
#include "shell/menu_table.h"
#include "shell/windows.h"

namespace qelvor {
namespace {

struct DefaultsField {
  std::string FlightPlanDefaults::*value;
  int row;
  const char* label;  // the value follows it at once
  int entryColumn;
  EntryKind entry;
};

// Screen order, which is also the entry order.
constexpr DefaultsField kFields[] = {
    {&FlightPlanDefaults::flightType, 9, "Type of flight: VFR, IFR, DVFR ..........| ", 53,
     EntryKind::Text},
    {&FlightPlanDefaults::aircraftId, 10, "Your aircraft Identification ............| ", 53,
     EntryKind::Text},
    {&FlightPlanDefaults::aircraftType, 11, "Your aircraft Type ......................| ", 53,
     EntryKind::Text},
    {&FlightPlanDefaults::aircraftColors, 12, "Your aircraft Colors ....................| ",
     53, EntryKind::WholeLine},
    {&FlightPlanDefaults::pilotName, 13, "Pilot's name ............................| ", 53,
     EntryKind::Text},
    {&FlightPlanDefaults::pilotPhone, 14, "Pilot's phone, include area code ........| ", 53,
     EntryKind::Text},
    {&FlightPlanDefaults::streetAddress, 16, "Address .................| ", 37,
     EntryKind::WholeLine},
    {&FlightPlanDefaults::city, 17, "City ....................| ", 37, EntryKind::WholeLine},
    {&FlightPlanDefaults::state, 18, "State (Abbreviation) ....| ", 37, EntryKind::WholeLine},
    {&FlightPlanDefaults::homeBase, 19, "Aicraft home base .......| ", 37, EntryKind::WholeLine},
};

void DrawDefaultsScreen(Shell& shell, const FlightPlanDefaults& defaults) {
  shell.HighlightColors();
  shell.screen().Clear();
  shell.WriteAt(4, 5, "Your responses will be stored on your data disk in the file `PLAN.DAT'");
  shell.WriteAt(5, 22, "You need not respond to all questions");
  OpenConfiguredWindow(shell, 8, 8, 72, 21);
  shell.MenuTextColors();
  for (const DefaultsField& f : kFields) shell.WriteAt(f.row, 10, f.label + defaults.*f.value);
  shell.WriteAt(15, 10, "Pilot's address- NO COMMAS!");
}

void EnterDefaults(Shell& shell, FlightPlanDefaults& defaults) {
  shell.MenuHighlightColors();
  for (const DefaultsField& f : kFields)
    EnterField(shell, f.row, f.entryColumn, f.entry, defaults.*f.value);
}

}  // namespace

FlightPlanStep FlightPlanDefaultsScreen(FlightPlanSession& session) {
  Shell& shell = session.shell;
  DrawDefaultsScreen(shell, session.defaults);
  EnterDefaults(shell, session.defaults);
  // Over the window's bottom line, in the entries' colours.
  shell.WriteAt(22, 21, "IS THIS INFORMATION CORRECT Y/N OR <Q>UIT");
  enum class Answer { Save, Again, Quit };
  static constexpr MenuItem<Answer> kTable[] = {{"N", kNoPointerArea, Answer::Again},
                                                {"Q\x1b", kNoPointerArea, Answer::Quit},
                                                {"Y", kNoPointerArea, Answer::Save}};
  switch (WaitForChoice<Answer>(shell, kTable)) {
    case Answer::Again: return FlightPlanStep::FlightPlanDefaults;
    case Answer::Quit: return FlightPlanStep::MainMenu;
    case Answer::Save: break;
  }
  shell.screen().Clear();
  shell.WriteAt(12, 22, "YOUR INFORMATION IS BEING SAVED TO DISK");
  shell.console().Present();
  SavePlanFile(shell.io.files, session.defaults);
  return FlightPlanStep::MainMenu;
}

}  // namespace qelvor
