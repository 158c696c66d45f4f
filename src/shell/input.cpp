#include "shell/input.h"

#include <algorithm>
#include <cctype>

#include "shell/windows.h"

namespace qelvor {
namespace {

constexpr std::chrono::microseconds kForever{-1};
constexpr std::chrono::microseconds kLookOnly{0};
// A button held down from a click an earlier wait already took ends the next
// wait at once (the right one as Enter). The terminal gets this long to report its release first: a
// click (press and release within a quarter of a second or so) then counts
// once, so a click on a menu item never also answers the question that item
// opens, and a screen which beeps and waits again moves on when the user
// lets go instead of spinning through waits. A button really held down still
// ends the wait.
constexpr std::chrono::milliseconds kReleaseGrace{300};

std::string UpperCased(std::string key) {
  if (key.size() == 1)
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key;
}

std::int16_t Flag(bool down) { return down ? std::int16_t{-1} : std::int16_t{0}; }

// One round of the mouse poll: the key, the pointer and the buttons as they
// are now. The pointer is parked at row 21, column 25 when the wait starts.
void MousePoll(Shell& shell) {
  Console& console = shell.console();
  InputState& in = shell.input;
  in.leftButton = in.rightButton = 0;
  in.pointerRow = in.pointerColumn = 0;
  console.MouseSetPosition(21, 25);
  for (;;) {
    console.MouseShow(true);
    in.key = UpperCased(console.ReadKey());
    in.pointerRow = static_cast<std::int16_t>(console.MouseRow());
    in.pointerColumn = static_cast<std::int16_t>(console.MouseColumn());
    console.MousePresses(false);
    console.MousePresses(true);
    const MouseButtons buttons = console.MouseButtonState();
    in.leftButton = Flag(buttons.left);
    in.rightButton = Flag(buttons.right);
    if (!in.key.empty() || in.leftButton != 0 || in.rightButton != 0) break;
    console.WaitForInput(kForever);
  }
  if (in.rightButton != 0) in.key = "\r";
}

}  // namespace

void WaitKey(Shell& shell) {
  Console& console = shell.console();
  InputState& in = shell.input;
  in = InputState{};
  const bool mouseWanted = shell.config.mouseFlag == "Y";
  // What the terminal sent before this wait (a release above all) counts
  // before the wait decides anything.
  console.WaitForInput(kLookOnly);
  if (mouseWanted) in.mousePresent = static_cast<std::int16_t>(console.MouseReset());
  std::chrono::microseconds grace = kReleaseGrace;
  while (in.mousePresent != 0 && console.MouseButtonHeldSinceReported() && grace.count() > 0) {
    const std::chrono::microseconds waited = console.WaitForInput(grace);
    // A key already queued behind the held button (the wait came back at
    // once): the wait takes it now.
    if (waited < std::chrono::milliseconds{1}) break;
    grace -= waited;
  }
  for (;;) {
    in.key = UpperCased(console.ReadKey());
    // A key typed ahead is kept (pointer 0) rather than lost to the poll.
    if (in.mousePresent != 0 && in.key.empty()) MousePoll(shell);
    if (!in.key.empty() || in.leftButton != 0) break;
    console.WaitForInput(kForever);
  }
  if (mouseWanted) console.MouseShow(false);
}

void WaitAnyKey(Shell& shell) {
  Console& console = shell.console();
  shell.input.key.clear();
  console.WaitForInput(kLookOnly);
  for (;;) {
    shell.input.key = console.ReadKey();
    if (!shell.input.key.empty()) return;
    console.WaitForInput(kForever);
  }
}

void PauseForKey(Shell& shell, int limit) {
  Console& console = shell.console();
  shell.input.key.clear();
  // The pause lasts as long as its polls would, spent asleep: a key wakes it.
  std::chrono::microseconds left = kPollDuration * std::max(0, limit - 1);
  console.WaitForInput(kLookOnly);
  for (;;) {
    shell.input.key = console.ReadKey();
    if (!shell.input.key.empty() || left.count() <= 0) return;
    left -= console.WaitForInput(left);
  }
}

void BlankRow(Shell& shell, int row) {
  shell.TextColors();
  shell.WriteAt(row, 1, std::string(79, ' '));
}

void NotifyInvalidKey(Shell& shell) {
  shell.screen().SetColor(shell.config.highlightColor, shell.config.menuBackgroundColor);
  shell.WriteAt(22, 25, "Please select from the keys listed");
  PauseForKey(shell, 2000);
  shell.MenuHighlightColors();
  shell.WriteAt(22, 22, std::string(30, '\xCD'));
  shell.MenuTextColors();
  shell.WriteAt(22, 46, "[ F1 = Help ]");
  shell.TextColors();
}

void PromptContinueOrQuit(Shell& shell) {
  shell.HighlightColors();
  // The setup program's prompt stands further right, clear of its window.
  shell.WriteAt(25, shell.program == ProgramKind::Setup ? 45 : 23,
                "Press any key to continue or <Q>uit");
  shell.TextColors();
  WaitKey(shell);
}

void ShowAnyKeyLine(Shell& shell) {
  shell.WriteAt(25, 1, std::string(30, ' ') + "Any Key to Continue");
}

void ShowNotAvailable(Shell& shell) {
  shell.screen().Clear();
  DrawBox(shell, 10, 70, 8, 12);
  shell.WriteAt(10, 25, "This selection not available");
  if (shell.program == ProgramKind::WeightBalance) {
    WaitAnyKey(shell);
    return;
  }
  PromptContinueOrQuit(shell);
}

}  // namespace qelvor
