#include "weightbalance/slot_screens.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"
#include "weightbalance/aircraft_file.h"

namespace qelvor {
namespace {

// Slots 1-20 down the left half from row 2, 21-40 down the right half.
void ShowSlotList(Shell& shell) {
  shell.screen().Clear();
  shell.TextColors();
  const std::vector<AircraftRecord> slots = ReadSlotList(shell.io.files);
  for (int n = 1; n <= kAircraftSlots; ++n) {
    const AircraftRecord& slot = slots[static_cast<std::size_t>(n - 1)];
    const int row = n <= 20 ? n + 1 : n - 19;
    const int column = n <= 20 ? 5 : 45;
    shell.WriteAt(row, column, numbers::PlainNumber(static_cast<float>(n)) + " ");
    shell.HighlightColors();
    shell.screen().Print(slot.aircraftName + " " + slot.description);
    shell.TextColors();
  }
}

// The slot list, the prompt and the answer at row 23, column 68: the typed
// slot number, or nothing for "Q". The answer is one item, as at every
// other prompt of the program: blanks around it dropped, a comma asked again.
std::optional<float> AskSlot(Shell& shell, const char* prompt) {
  ShowSlotList(shell);
  shell.WriteAt(23, 5, prompt);
  shell.WriteAt(23, 74, "<Q>uit");
  shell.HighlightColors();
  shell.screen().Locate(23, 68);
  const std::string answer = EnterText(shell);
  if (answer == "Q" || answer == "q") return std::nullopt;
  return numbers::NumericValue(answer);
}

struct NoticeLine {
  int row;
  int column;
  std::string text;
};

// A screen of lines in the prompt's colours, then any key.
void ShowNotice(Shell& shell, std::initializer_list<NoticeLine> lines) {
  shell.screen().Clear();
  for (const NoticeLine& line : lines) shell.WriteAt(line.row, line.column, line.text);
  WaitAnyKey(shell);
}

}  // namespace

WbPlace RetrieveAircraft(WeightBalanceProgram& program) {
  Shell& shell = program.shell;
  const std::optional<float> slot =
      AskSlot(shell, "Select the Record Number or any blank record for a New Entry :");
  if (!slot) return WbPlace::Menu;
  shell.screen().Clear();
  program.state.aircraft = ReadSlot(shell.io.files, *slot);
  return WbPlace::EntryScreen;
}

WbPlace DeleteAircraft(WeightBalanceProgram& program) {
  Shell& shell = program.shell;
  const std::optional<float> slot =
      AskSlot(shell, "Select the Record Number of the aircraft to be deleted       :");
  if (!slot) return WbPlace::Menu;
  shell.screen().Clear();
  ClearSlot(shell.io.files, *slot);
  return WbPlace::Menu;
}

WbPlace DeleteAllAircraft(WeightBalanceProgram& program) {
  Shell& shell = program.shell;
  shell.screen().Clear();
  shell.HighlightColors();
  shell.WriteAt(12, 7, "THIS SELECTION WILL DELETE ALL CURRENT AIRCRAFT ENTRIES ON YOUR DISK");
  shell.WriteAt(14, 7, "Use this choice if you wish to start a new aircraft data file.  All of ");
  shell.WriteAt(15, 7, "of the aircraft data in the file AC.DAT will be deleted.");
  shell.WriteAt(17, 22, "Do you wish to continue <Y>es or <N>o?");
  // The warning beeps before the first wait as well as on a refused key.
  shell.console().Beep();
  static constexpr MenuItem<bool> kTable[] = {{"N", kNoPointerArea, false},
                                              {"Y", kNoPointerArea, true}};
  if (!WaitForChoice<bool>(shell, kTable)) return WbPlace::Menu;
  ResetAircraftFile(shell.io.files);
  return WbPlace::Menu;
}

WbPlace SaveAircraft(WeightBalanceProgram& program) {
  Shell& shell = program.shell;
  const std::optional<float> slot =
      AskSlot(shell, "Select the Record Number where the aircraft should be added  :");
  if (!slot) return WbPlace::Menu;
  if (SlotNumber(*slot) > kAircraftSlots) {
    ShowNotice(shell,
               {{12, 27, "Your Aircraft File is Full"},
                {14, 8, "You must delete an existing aircraft in order to add a new one"}});
    return WbPlace::DeleteOne;
  }
  const AircraftRecord& aircraft = program.state.aircraft;
  WriteSlot(shell.io.files, *slot, aircraft);
  ShowNotice(shell, {{12, 20, "Aircraft " + aircraft.aircraftName + " Saved to the file 'AC.DAT'"},
                     {14, 34, "Press Anykey"}});
  return WbPlace::Report;
}

}  // namespace qelvor
