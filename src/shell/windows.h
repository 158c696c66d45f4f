#pragma once
// Boxes (double lines drawn with ordinary writes) and windows (cleared
// rectangles with frame and shadow, written straight into the cells).

#include <string>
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
/// A window in the configured style, menu highlight on menu background.
void OpenConfiguredWindow(Shell& shell, int left, int top, int right, int bottom);

}  // namespace qelvor
