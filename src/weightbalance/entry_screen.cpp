#include "weightbalance/entry_screen.h"

#include <string>

#include "shell/input.h"
#include "shell/line_entry.h"
#include "shell/menu_table.h"
#include "shell/numbers.h"

namespace qelvor {
namespace {

struct NumberItem {
  int row;
  int column;  // of the label; the value's sign follows the label
  const char* label;
};

// In file order, which is the order they are asked in: down the rows, the
// left item of a row before the right one.
constexpr NumberItem kNumberItems[kAircraftNumberCount] = {
    {7, 10, "MAX GROSS WEIGHT....|"},  {8, 10, "FUEL WT-LBS PER GAL.|"},
    {9, 10, "AC EMPTY WEIGHT.....|"},  {9, 46, "ARM AIRCRAFT....|"},
    {10, 10, "QUARTS OF OIL.......|"}, {10, 46, "ARM OIL.........|"},
    {11, 10, "PILOT WEIGHT........|"}, {11, 46, "ARM PILOT.......|"},
    {12, 10, "CO-PILOT WEIGHT.....|"}, {12, 46, "ARM CO-PILOT....|"},
    {13, 10, "CENTER SEAT WEIGHT..|"}, {13, 46, "ARM CENTER SEAT.|"},
    {14, 10, "REAR SEAT WEIGHT....|"}, {14, 46, "ARM REAR SEAT...|"},
    {15, 10, "BAGGAGE WEIGHT......|"}, {15, 46, "ARM BAGGAGE.....|"},
    {16, 10, "AUX BAGGAGE WEIGHT..|"}, {16, 46, "ARM AUX BAGGAGE.|"},
    {17, 10, "OTHER WEIGHT........|"}, {17, 46, "ARM OTHER.......|"},
    {18, 10, "MAIN FUEL..(gals)...|"}, {18, 46, "ARM MAIN FUEL...|"},
    {19, 10, "AUX FUEL...(gals)...|"}, {19, 46, "ARM AUX FUEL....|"},
};

constexpr int kTextColumn = 32;  // name and description

int SignColumn(const NumberItem& item) {
  return item.column + static_cast<int>(std::char_traits<char>::length(item.label));
}

// The last column of an item's value: the left column of rows 9-19 stops
// short of the right-hand labels; everything else runs to the edge.
int LastColumn(int row, int column) { return row >= 9 && column < 46 ? 45 : 80; }

void DrawScreen(Shell& shell, const AircraftRecord& aircraft) {
  shell.TextColors();
  shell.screen().Clear();
  shell.HighlightColors();
  shell.WriteAt(2, 24, "Make all weight entries in pounds");
  shell.WriteAt(3, 20, "To delete a number replace it with a '0'");
  shell.TextColors();
  shell.WriteAt(5, 10, "AIRCRAFT............| " + aircraft.aircraftName);
  shell.WriteAt(6, 10, "DESCRIPTION.........| " + aircraft.description);
  for (std::size_t i = 0; i < kAircraftNumbers.size(); ++i) {
    const NumberItem& item = kNumberItems[i];
    shell.WriteAt(item.row, item.column,
                  item.label + numbers::PlainNumber(aircraft.*kAircraftNumbers[i]));
  }
  shell.HighlightColors();
  shell.WriteAt(21, 30, "<ENTER> if no change");
}

// What a changed item holds now, blanks to the end of its place: typing
// over a longer value would otherwise leave its last digits on the screen
// (and the echo its blanks), and the user confirms what the screen shows.
void ShowChanged(Shell& shell, int row, int column, std::string text) {
  text.resize(static_cast<std::size_t>(LastColumn(row, column) - column + 1), ' ');
  shell.WriteAt(row, column, text);
}

// Asks one text item at its value's place; an empty answer keeps it.
void AskText(Shell& shell, int row, std::string& text) {
  shell.screen().Locate(row, kTextColumn);
  const std::string answer = EnterText(shell);
  if (answer.empty()) return;
  text = answer;
  ShowChanged(shell, row, kTextColumn, text);
}

// Asks one number at its first digit's place. The answer is read like a
// text, so anything that does not start with a number is 0, not refused.
void AskNumber(Shell& shell, const NumberItem& item, float& value) {
  const int sign = SignColumn(item);
  shell.screen().Locate(item.row, sign + 1);
  const std::string answer = EnterText(shell);
  if (answer.empty()) return;
  value = numbers::NumericValue(answer);
  ShowChanged(shell, item.row, sign, numbers::PlainNumber(value));
}

enum class Confirmation { Yes, Again, Quit };

Confirmation Confirm(Shell& shell) {
  BlankRow(shell, 21);
  shell.HighlightColors();
  shell.WriteAt(21, 23, "Is This Correct <Y>es, <N>o or <Q>uit");
  static constexpr MenuItem<Confirmation> kTable[] = {
      {"Y", kNoPointerArea, Confirmation::Yes},
      {"N", kNoPointerArea, Confirmation::Again},
      {"Q\x1b", kNoPointerArea, Confirmation::Quit}};
  return WaitForChoice<Confirmation>(shell, kTable);
}

WbPlace SaveOrContinue(Shell& shell) {
  shell.WriteAt(21, 22, "   <S>ave this information to disk    ");
  shell.WriteAt(23, 22, "     <C>ontinue for weight totals     ");
  static constexpr MenuItem<WbPlace> kTable[] = {{"C\r", kNoPointerArea, WbPlace::Report},
                                                 {"S", kNoPointerArea, WbPlace::Save},
                                                 {"\x1b", kNoPointerArea, WbPlace::Menu}};
  return WaitForChoice<WbPlace>(shell, kTable);
}

}  // namespace

WbPlace EntryScreen(WeightBalanceProgram& program) {
  Shell& shell = program.shell;
  AircraftRecord& aircraft = program.state.aircraft;
  for (;;) {
    DrawScreen(shell, aircraft);
    AskText(shell, 5, aircraft.aircraftName);
    AskText(shell, 6, aircraft.description);
    for (std::size_t i = 0; i < kAircraftNumbers.size(); ++i)
      AskNumber(shell, kNumberItems[i], aircraft.*kAircraftNumbers[i]);
    switch (Confirm(shell)) {
      case Confirmation::Yes: return SaveOrContinue(shell);
      case Confirmation::Again: break;
      case Confirmation::Quit: return WbPlace::Menu;
    }
  }
}

}  // namespace qelvor
