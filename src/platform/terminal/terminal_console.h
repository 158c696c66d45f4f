#pragma once
// The console on a real terminal, drawn with curses. The screen buffer is
// drawn as it stands whenever the program waits; input is read from the
// terminal as bytes and decoded by KeyDecoder, so that Esc answers at once.
//
// The program's session uses the terminal's alternate screen where there is
// one. What must stay visible after the program (the closing screens, the
// screen a child or the shell starts on) is drawn again as plain output on
// the normal screen once curses has let the terminal go.

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <termios.h>

#include "platform/console/console.h"
#include "platform/console/input_queue.h"
#include "platform/console/key_decoder.h"
#include "platform/monotonic_clock.h"
#include "platform/console/terminal_colors.h"

struct screen;  // curses

namespace qelvor {

/// The terminal cannot be used; it was left untouched.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The terminal type cannot place text on the screen (TERM unset, unknown
/// to the terminal database, or one without cursor addressing such as
/// "dumb"): what() is why, "TERM=dumb cannot".
class TerminalCannotMoveCursor : public TerminalUnavailable {
 public:
  using TerminalUnavailable::TerminalUnavailable;
};

/// Thrown out of the waits when the program must end: an ending signal came
/// (`status` 128 + its number) or the terminal went away. Only
/// RunTerminalProgram catches it.
struct TerminalClosed {
  int status;
};

class TerminalConsole : public Console {
 public:
  /// Takes over the terminal on standard input and output. Throws
  /// TerminalUnavailable when they are not a terminal, TerminalCannotMoveCursor
  /// when its type is unset, unknown or cannot address the cursor.
  TerminalConsole();
  /// Gives the terminal back without keeping the screen, if Close was not
  /// called.
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  /// Gives the terminal back: modes reset, mouse reporting off. With
  /// `keepScreen` the screen stays on the terminal, and the shell prompt
  /// comes on the cursor's row (the row below it when the cursor is not in
  /// column 1).
  void Close(bool keepScreen);

  std::chrono::microseconds WaitForInput(std::chrono::microseconds timeout) override;
  std::string ReadKey() override { return input_.ReadKey(); }
  /// Not while a child has the terminal, nor while it is too small (the
  /// notice to enlarge it stays).
  void Present() override;

  int MouseReset() override;
  void MouseShow(bool visible) override { pointerShown_ = visible; }
  void MouseSetPosition(int row, int column) override { input_.SetPosition(row, column); }
  int MouseRow() override { return input_.Row(); }
  int MouseColumn() override { return input_.Column(); }
  int MousePresses(bool right) override { return input_.Presses(right); }
  MouseButtons MouseButtonState() override { return input_.ButtonState(); }
  bool MouseButtonHeldSinceReported() override {
    input_.ApplyLeadingMouse();
    return input_.ButtonHeldSinceReported();
  }

  void Beep() override;
  /// The terminal has no tone: the time passes in silence, keys are kept.
  void Tone(int hertz, double ticks) override;

  bool IsColorDisplay() const override { return mode_ != ColorMode::Mono; }

  void Suspend() override;
  void Resume() override;

 private:
  using Clock = MonotonicClock;

  void SetUpColors();
  /// Waits until `deadline` (none: for ever) or, with `untilInput`, until
  /// input is queued; presents the screen and reads the terminal meanwhile.
  void Pump(std::optional<Clock::time_point> deadline, bool untilInput);
  /// Blocks on a descriptor for the platform's other waits (a printer
  /// command) for at most `limit`; true when it is ready. An ending signal
  /// throws as in the console's own waits.
  bool WaitForDescriptorAnsweringSignals(int fd, short events, std::chrono::milliseconds limit);
  /// Takes up signals: a resize is drawn anew, an ending signal throws, a
  /// stop gives the terminal back until the program is continued.
  void TakeSignals();
  /// Gives the terminal back to the shell, stops the program, and takes the
  /// terminal back when it is continued.
  void StopForShell();
  /// The program's terminal modes, the screen drawn anew in full, mouse
  /// reporting on again when `mouse`.
  void TakeTerminalBack(bool mouse);
  /// Curses takes the terminal's present size.
  void FollowTerminalSize();
  bool TooSmall() const;
  void WaitUntilLargeEnough();
  void Draw();
  void DrawCell(int row, int column, Cell cell, bool pointer);
  void ReadTerminal();
  void SetMouseReporting(bool on);
  void LeaveCurses(bool keepScreen);
  static void WriteOut(std::string_view bytes);

  ::screen* term_ = nullptr;
  struct termios shellMode_{};
  ColorMode mode_ = ColorMode::Mono;
  bool open_ = false;
  bool suspended_ = false;
  bool normalScreenDrawn_ = false;  // we drew on the terminal's normal screen
  bool mouseCapable_ = false;
  bool mouseReporting_ = false;
  bool mouseWanted_ = false;  // reporting to switch on again after a child
  bool pointerShown_ = false;
  KeyDecoder decoder_;
  InputQueue input_;

  // What the terminal shows now, to skip frames that would change nothing.
  bool redrawAll_ = true;
  std::uint64_t drawnVersion_ = 0;
  int drawnPointerRow_ = 0, drawnPointerColumn_ = 0;  // 0: no pointer drawn
  int drawnCursorRow_ = 0, drawnCursorColumn_ = 0;
  bool drawnCursorVisible_ = false;
};

}  // namespace qelvor
