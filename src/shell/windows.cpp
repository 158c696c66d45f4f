#include "shell/windows.h"

#include <algorithm>

#include "platform/console/screen.h"

namespace qelvor {
namespace {

struct FrameChars {
  unsigned char topLeft, top, topRight, side, bottomLeft, bottom, bottomRight;
};

FrameChars FrameFor(int style) {
  switch (style) {
    case 0: return {' ', ' ', ' ', ' ', ' ', ' ', ' '};
    case 1: return {218, 196, 191, 179, 192, 196, 217};
    case 2: return {201, 205, 187, 186, 200, 205, 188};
    case 3: return {214, 196, 183, 186, 211, 196, 189};
    default: return {213, 205, 184, 179, 212, 205, 190};
  }
}

void PutRun(Screen& screen, int row, int column, const std::string& text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i)
    screen.PutCell(row, column + static_cast<int>(i), static_cast<std::uint8_t>(text[i]), attr);
}

void DrawFrame(Screen& screen, const WindowRect& r, const std::string& title, int style,
               bool shadow, std::uint8_t windowAttr, std::uint8_t shadowAttr) {
  const int width = r.right - r.left + 1;
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  const FrameChars f = FrameFor(style);
  std::string top, middle, bottom;
  if (style == 0 || style < 0) {
    top = middle = bottom = std::string(w + 2, ' ');
  } else {
    top = std::string(1, static_cast<char>(f.topLeft)) + std::string(w, static_cast<char>(f.top)) +
          static_cast<char>(f.topRight);
    middle = std::string(1, static_cast<char>(f.side)) + std::string(w, ' ') +
             static_cast<char>(f.side);
    bottom = std::string(1, static_cast<char>(f.bottomLeft)) +
             std::string(w, static_cast<char>(f.bottom)) + static_cast<char>(f.bottomRight);
  }
  if (!title.empty() && static_cast<int>(title.size()) + 2 < width)
    top.replace(1, title.size() + 2, "[" + title + "]");

  PutRun(screen, r.top - 1, r.left - 1, top, windowAttr);
  for (int row = r.top; row <= r.bottom; ++row) {
    if (shadow) PutRun(screen, row, r.left - 3, "  ", shadowAttr);
    PutRun(screen, row, r.left - 1, middle, windowAttr);
  }
  if (shadow) PutRun(screen, r.bottom + 1, r.left - 3, "  ", shadowAttr);
  PutRun(screen, r.bottom + 1, r.left - 1, bottom, windowAttr);
  if (shadow) PutRun(screen, r.bottom + 2, r.left - 3, std::string(w + 2, ' '), shadowAttr);
}

}  // namespace

void DrawBox(Shell& shell, int left, int right, int top, int bottom) {
  Screen& screen = shell.screen();
  screen.PrintAt(top, left, "\xC9");
  screen.PrintAt(top, right, "\xBB");
  screen.PrintAt(bottom, left, "\xC8");
  screen.PrintAt(bottom, right, "\xBC");
  for (int row = top + 1; row <= bottom - 1; ++row) {
    screen.PrintAt(row, left, "\xBA");
    screen.PrintAt(row, right, "\xBA");
  }
  const int run = right - left - 1;
  if (run > 0) {
    screen.PrintAt(top, left + 1, std::string(static_cast<std::size_t>(run), '\xCD'));
    screen.PrintAt(bottom, left + 1, std::string(static_cast<std::size_t>(run), '\xCD'));
  }
}

std::vector<WindowRect> GrowingFrames(int left, int top, int right, int bottom) {
  const int h = (right - left) / 2;
  const int v = (bottom - top) / 2;
  WindowRect current{left + h, top + v, right - h, bottom - v};
  std::vector<WindowRect> frames;
  do {
    if (current.left != left) current.left = std::max(current.left - 3, left);
    if (current.right != right) current.right = std::min(current.right + 3, right);
    if (current.top != top) current.top -= 1;
    if (current.bottom != bottom) current.bottom += 1;
    frames.push_back(current);
  } while (!(current == WindowRect{left, top, right, bottom}));
  return frames;
}

void OpenWindow(Shell& shell, int left, int top, int right, int bottom, const std::string& title,
                int frameStyle, int windowMode, int foreground, int background, int /*page*/) {
  // Coordinates are byte-sized: only the low byte of each counts.
  left &= 0xFF;
  top &= 0xFF;
  right &= 0xFF;
  bottom &= 0xFF;
  const auto fg = static_cast<unsigned>(foreground);
  const auto bg = static_cast<unsigned>(background);
  std::uint8_t windowAttr = static_cast<std::uint8_t>(((bg & 7u) << 4) | (fg & 15u));
  if (fg & 16u) windowAttr = static_cast<std::uint8_t>(windowAttr | 0x80u);
  const auto shadowAttr = static_cast<std::uint8_t>(fg & 15u);
  const bool shadow = windowMode >= 2;
  Screen& screen = shell.screen();
  if ((windowMode & 1) == 0) {
    DrawFrame(screen, {left, top, right, bottom}, title, frameStyle, shadow, windowAttr,
              shadowAttr);
    return;
  }
  // The growing steps were paced by the display's retrace; a short pause
  // after each keeps them visible on a modern terminal.
  for (const WindowRect& frame : GrowingFrames(left, top, right, bottom)) {
    DrawFrame(screen, frame, title, frameStyle, shadow, windowAttr, shadowAttr);
    shell.console().WaitForInput(std::chrono::milliseconds(12));
  }
}

void DrawTitleBox(Shell& shell) { DrawBox(shell, 14, 66, 2, 4); }

void OpenConfiguredWindow(Shell& shell, int left, int top, int right, int bottom) {
  OpenWindow(shell, left, top, right, bottom, "", shell.config.frameStyle,
             shell.config.windowMode, shell.config.menuHighlightColor,
             shell.config.menuBackgroundColor, 0);
}

void DrawMenuWindow(Shell& shell) { OpenConfiguredWindow(shell, 20, 10, 61, 21); }

void DrawMenu(Shell& shell, std::initializer_list<MenuText> title, int firstItemRow,
              int itemColumn, std::span<const char* const> items) {
  shell.MenuHighlightColors();
  DrawMenuWindow(shell);
  shell.MenuTextColors();
  for (const MenuText& text : title) shell.WriteAt(text.row, text.column, std::string(text.text));
  int row = firstItemRow;
  for (const char* item : items) shell.WriteAt(row++, itemColumn, item);
  shell.WriteAt(22, 46, "[ F1 = Help ]");
  shell.HighlightOnBlack();
  shell.WriteAt(23, 21, " Select a number: ");
  shell.TextColors();
}

}  // namespace qelvor
