#pragma once
// Every menu is a table of items: the keys that choose an item, the screen
// row a click chooses it by, and what it leads to. One routine decides for
// all of them, so a new menu is a table and its drawing.

#include <optional>
#include <span>
#include <string_view>

#include "shell/input.h"
#include "shell/shell.h"

namespace qelvor {

template <class Choice>
struct MenuItem {
  std::string_view keys;  // each character is one key; may hold Esc
  int row;                // 0: no row chooses this item
  Choice choice;
};

/// The first item, in table order, whose keys hold the last wait's key or
/// whose row is the pointer's row (only the row counts, never the column);
/// nothing when no item matches. Keys arrive upper-cased from the waits.
template <class Choice>
std::optional<Choice> MatchMenu(std::span<const MenuItem<Choice>> table, const InputState& in) {
  for (const MenuItem<Choice>& item : table) {
    if (in.key.size() == 1 && item.keys.find(in.key[0]) != std::string_view::npos)
      return item.choice;
    if (item.row != 0 && in.pointerRow == item.row) return item.choice;
  }
  return std::nullopt;
}

/// The wait of a menu window: until a key or click picks an item of the
/// table, F1 standing for `help`; anything else beeps with the notice, the
/// menu as it stands.
template <class Choice>
Choice WaitForMenuChoice(Shell& shell, std::span<const MenuItem<Choice>> table, Choice help) {
  for (;;) {
    WaitKey(shell);
    if (auto choice = MatchMenu<Choice>(table, shell.input)) return *choice;
    if (shell.input.key == keys::kF1) return help;
    shell.console().Beep();
    NotifyInvalidKey(shell);
  }
}

}  // namespace qelvor
