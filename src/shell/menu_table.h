#pragma once
// Every menu is a table of items: the keys that choose an item, the screen
// row a click chooses it by, and what it leads to. One routine decides for
// all of them, so a new menu is a table and its drawing.

#include <optional>
#include <span>
#include <string_view>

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

}  // namespace qelvor
