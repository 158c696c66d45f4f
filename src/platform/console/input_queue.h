#pragma once
// The keyboard buffer and the mouse driver of a console fed by a terminal.
// Events stay in the order the terminal sent them and take effect when the
// program reads: a key typed after a click does not move the click, and the
// pointer position read after a key is where the pointer was at that key.

#include <deque>
#include <string>

#include "platform/console/console.h"
#include "platform/console/key_decoder.h"

namespace qelvor {

class InputQueue {
 public:
  /// Adds an event. Consecutive motion is kept as its last position only, so
  /// a moving mouse never fills the buffer.
  void Push(const InputEvent& event);
  bool Empty() const { return events_.empty(); }

  /// The next key, or "" when none is queued. Mouse motion and releases on
  /// the way take effect; a left or right press takes effect and ends the
  /// read with "", so that the program sees the press at its position.
  std::string ReadKey();

  /// Pointer position in cells, rows 1-25 and columns 1-80.
  int Row() const { return row_; }
  int Column() const { return column_; }
  void SetPosition(int row, int column);
  /// Presses of the button since the last query; clears the count.
  int Presses(bool right);
  /// Buttons down now, or pressed and released since the last query.
  MouseButtons ButtonState();
  /// A button is down for a press ButtonState already reported.
  bool ButtonHeldSinceReported() const {
    return (leftHeld_ && !leftLatched_) || (rightHeld_ && !rightLatched_);
  }
  /// Lets motion and releases at the head of the queue take effect, up to
  /// the first key or press, which stay queued: a wait can see a button go
  /// up without taking the key typed after it.
  void ApplyLeadingMouse();
  /// Forgets the clicks whose button is up again (presses and latches);
  /// events still queued are not touched.
  void ForgetEndedClicks();
  /// No button held any more: after another program had the terminal, the
  /// releases of the buttons went to it.
  void ReleaseButtons() { leftHeld_ = rightHeld_ = false; }

 private:
  void Apply(const MouseEvent& m);

  std::deque<InputEvent> events_;
  int row_ = 1, column_ = 1;
  bool leftHeld_ = false, rightHeld_ = false;
  bool leftLatched_ = false, rightLatched_ = false;
  int leftPresses_ = 0, rightPresses_ = 0;
};

}  // namespace qelvor
