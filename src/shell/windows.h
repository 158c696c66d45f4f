#pragma once
// Boxes (double lines drawn with ordinary writes) and windows (cleared
// rectangles with frame and shadow, written straight into the cells).

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/shell.h"

namespace qelvor {

/// Double-line rectangle in the current colours; the inside is not touched.
void DrawBox(Shell& shell, int left, int right, int top, int bottom);

struct WindowRect {
  int left, top, right, bottom;
  bool operator==(const WindowRect&) const = default;
};

/// The interiors drawn one after another by a growing window, ending with
/// the window itself.
std::vector<WindowRect> GrowingFrames(int left, int top, int right, int bottom);

/// A window with interior columns left..right and rows top..bottom. Mode bit
/// 0 grows it from its centre; a mode of 2 or more adds the shadow. Neither
/// the cursor nor the current colours change.
void OpenWindow(Shell& shell, int left, int top, int right, int bottom, const std::string& title,
                int frameStyle, int windowMode, int foreground, int background, int page = 0);

/// The title box around row 3, in the colours the caller set.
void DrawTitleBox(Shell& shell);
/// The window of the main, print, weather and disk menus.
void DrawMenuWindow(Shell& shell);
/// A text of a menu window at its row and column.
struct MenuText {
  int row, column;
  std::string_view text;
};
/// A whole menu: the window, the title texts, the items on the rows from
/// firstItemRow down at itemColumn, all in the menu text colours; then
/// "[ F1 = Help ]" on the lower frame and the " Select a number: " prompt
/// below it. The text colours are in force after.
void DrawMenu(Shell& shell, std::initializer_list<MenuText> title, int firstItemRow,
              int itemColumn, std::span<const char* const> items);
/// A window in the configured style, menu highlight on menu background.
void OpenConfiguredWindow(Shell& shell, int left, int top, int right, int bottom);

}  // namespace qelvor
