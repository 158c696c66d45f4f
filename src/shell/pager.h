#pragma once
// The pager of the long listings: Page Up and Page Down (or Enter) turn the
// pages, Q or Esc leaves.

#include <functional>

#include "shell/shell.h"

namespace qelvor {

enum class PageTurn { Back, Forward };

/// Draws the page in force with `draw`, then waits: a turn goes to `turn`
/// and the page is drawn again; Q or Esc returns; any other key or click
/// beeps and waits again, the page as it stands.
void RunPager(Shell& shell, const std::function<void()>& draw,
              const std::function<void(PageTurn)>& turn);

}  // namespace qelvor
