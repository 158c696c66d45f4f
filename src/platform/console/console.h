#pragma once
// The PC's screen, keyboard, mouse driver and speaker, as the programs use
// them. The terminal backend and the scripted test console implement it.

#include <chrono>
#include <string>

#include "platform/clock.h"
#include "platform/console/screen.h"

namespace qelvor {

/// Keys in the form the programs compare them: one character, or NUL
/// followed by the scan code for an extended key.
namespace keys {
inline const std::string kEnter = "\r";
inline const std::string kEsc = "\x1b";
inline const std::string kBackspace = "\b";
inline const std::string kF1 = std::string("\0;", 2);        // scan code 59
inline const std::string kPageUp = std::string("\0I", 2);    // scan code 73
inline const std::string kPageDown = std::string("\0Q", 2);  // scan code 81
inline std::string Extended(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}
}  // namespace keys

struct MouseButtons {
  bool left = false;
  bool right = false;
};

class Console {
 public:
  virtual ~Console() = default;

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

  /// Shows the screen, reads what the terminal has sent, then sleeps until
  /// input is queued or `timeout` has passed; a negative timeout waits for as
  /// long as it takes, a zero one only looks. No busy loop. Answers the time
  /// that passed. An ending signal ends the program from here.
  virtual std::chrono::microseconds WaitForInput(std::chrono::microseconds timeout) = 0;
  /// Brings the terminal up to date with the screen now, without waiting or
  /// reading input: what the program shows before a piece of work (a file
  /// read or written, a table computed) is seen while the work runs. Draws
  /// only what changed since the terminal was last brought up to date.
  virtual void Present() = 0;
  /// One key without waiting, or "" when none is there.
  virtual std::string ReadKey() = 0;

  /// Mouse driver. Reset answers the number of buttons, 0 when there is no
  /// mouse, and forgets clicks that are over: a click read while nobody asked
  /// for the mouse does not end a later wait. Positions are in character
  /// cells.
  virtual int MouseReset() = 0;
  virtual void MouseShow(bool visible) = 0;
  virtual void MouseSetPosition(int row, int column) = 0;
  virtual int MouseRow() = 0;
  virtual int MouseColumn() = 0;
  /// Presses since the last query of each button; clears the counters.
  virtual int MousePresses(bool right) = 0;
  /// Buttons down now. A press that came and went since the last query
  /// counts as down once, as a fast poller would have seen it.
  virtual MouseButtons MouseButtonState() = 0;
  /// A button is down for a press MouseButtonState already reported.
  virtual bool MouseButtonHeldSinceReported() = 0;

  virtual void Beep() = 0;
  /// A tone of `hertz` for `ticks` clock ticks of 1/18.2 second.
  virtual void Tone(int hertz, double ticks) = 0;

  /// False on a terminal without colours: the monochrome display.
  virtual bool IsColorDisplay() const = 0;

  /// Hands the terminal to a child process and takes it back.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

 protected:
  Screen screen_;
};

/// One poll of the keyboard as a pause counts it.
inline constexpr std::chrono::microseconds kPollDuration{500};

}  // namespace qelvor
