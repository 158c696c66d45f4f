#pragma once
// Every menu and every question is a table of items: the keys that choose
// an item, the place on the screen a pointer chooses it by, and what it
// leads to. One routine waits and decides for all of them, so a new menu or
// question is a table and its drawing.

#include <optional>
#include <span>
#include <string_view>

#include "shell/input.h"
#include "shell/shell.h"

namespace qelvor {

/// The second character of an extended key (keys::kF1 and the rest), as a
/// table names it.
namespace scan_codes {
inline constexpr char kF1 = ';';
inline constexpr char kPageUp = 'I';
inline constexpr char kPageDown = 'Q';
}  // namespace scan_codes

/// A pointer area's row that stands for every row.
inline constexpr int kAnyRow = -1;

/// A pointer area's row that stands for no row at all.
inline constexpr int kNoRow = 0;

/// Where the pointer chooses an item: one row (kNoRow: nowhere) or every row,
/// the columns first to last of it, and, where a pointer merely resting
/// there must not answer, only with the left button down. The pointer
/// counts as it is when the wait ends, whether a key or a click ended it.
struct PointerArea {
  int row = 0;
  int firstColumn = 1;
  int lastColumn = 80;
  bool clickOnly = false;

  // Implicit, so that a table's bare row number reads as that whole row.
  constexpr PointerArea(int onRow) : row(onRow) {}
  constexpr PointerArea(int onRow, int first, int last, bool click = false)
      : row(onRow), firstColumn(first), lastColumn(last), clickOnly(click) {}

  bool Holds(const InputState& in) const {
    if (row == kNoRow || (row != kAnyRow && in.pointerRow != row)) return false;
    if (in.pointerColumn < firstColumn || in.pointerColumn > lastColumn) return false;
    return !clickOnly || in.leftButton != 0;
  }
};

/// The area of an item the pointer never chooses: its keys alone do.
inline constexpr PointerArea kNoPointerArea{kNoRow};

template <class Choice>
struct MenuItem {
  std::string_view keys;  // each character is one key; may hold Esc and Enter
  PointerArea area;       // a bare row: that whole row
  Choice choice;
  char scanCode = 0;      // an extended key that chooses it too (scan_codes)
};

/// What a key or click that chooses nothing does: a beep, and with
/// BeepWithNotice "Please select from the keys listed" on the menu window's
/// frame; then the wait starts again.
enum class Refused { Beep, BeepWithNotice };

/// The first item, in table order, whose keys hold the last wait's key or
/// whose area holds the pointer; nothing when no item matches. Keys arrive
/// upper-cased from the waits.
template <class Choice>
std::optional<Choice> MatchMenu(std::span<const MenuItem<Choice>> table, const InputState& in) {
  const bool extended = in.key.size() == 2 && in.key[0] == '\0';
  for (const MenuItem<Choice>& item : table) {
    if (in.key.size() == 1 && item.keys.find(in.key[0]) != std::string_view::npos)
      return item.choice;
    if (extended && item.scanCode != 0 && in.key[1] == item.scanCode) return item.choice;
    if (item.area.Holds(in)) return item.choice;
  }
  return std::nullopt;
}

namespace menu_detail {

inline void Refuse(Shell& shell, Refused refused) {
  shell.console().Beep();
  if (refused == Refused::BeepWithNotice) NotifyInvalidKey(shell);
}

// `last` is searched after `table`, as if it ended it.
template <class Choice>
Choice WaitUntilChosen(Shell& shell, std::span<const MenuItem<Choice>> table,
                       std::span<const MenuItem<Choice>> last, Refused refused) {
  for (;;) {
    WaitKey(shell);
    if (auto choice = MatchMenu<Choice>(table, shell.input)) return *choice;
    if (auto choice = MatchMenu<Choice>(last, shell.input)) return *choice;
    Refuse(shell, refused);
  }
}

}  // namespace menu_detail

/// Waits until a key or click picks an item of the table; anything else is
/// refused as `refused` says, the screen as it stands.
template <class Choice>
Choice WaitForChoice(Shell& shell, std::span<const MenuItem<Choice>> table,
                     Refused refused = Refused::Beep) {
  return menu_detail::WaitUntilChosen<Choice>(shell, table, {}, refused);
}

/// A question asked once: one wait, the item it picks, and `otherwise` for
/// any other key or click, without a sound.
template <class Choice>
Choice WaitForAnswer(Shell& shell, std::span<const MenuItem<Choice>> table, Choice otherwise) {
  WaitKey(shell);
  return MatchMenu<Choice>(table, shell.input).value_or(otherwise);
}

/// The wait of a menu window: WaitForChoice with the notice, F1 standing
/// for `help` after every item of the table.
template <class Choice>
Choice WaitForMenuChoice(Shell& shell, std::span<const MenuItem<Choice>> table, Choice help) {
  const MenuItem<Choice> helpKey[] = {{"", kNoPointerArea, help, scan_codes::kF1}};
  return menu_detail::WaitUntilChosen<Choice>(shell, table, helpKey, Refused::BeepWithNotice);
}

}  // namespace qelvor
