#include "platform/console/input_queue.h"

#include <algorithm>

namespace qelvor {

void InputQueue::Push(const InputEvent& event) {
  const bool move = event.isMouse && event.mouse.kind == MouseEvent::Kind::Move;
  if (move && !events_.empty() && events_.back().isMouse &&
      events_.back().mouse.kind == MouseEvent::Kind::Move) {
    events_.back() = event;
    return;
  }
  events_.push_back(event);
}

void InputQueue::SetPosition(int row, int column) {
  row_ = std::clamp(row, 1, kScreenRows);
  column_ = std::clamp(column, 1, kScreenColumns);
}

void InputQueue::Apply(const MouseEvent& m) {
  // A release with no button held belongs to a click another program had
  // (the one that started this program on it): the pointer it reports is
  // not where this program put its own.
  if (m.kind == MouseEvent::Kind::Release && !leftHeld_ && !rightHeld_) return;
  SetPosition(m.row, m.column);
  const bool left = m.button == MouseButton::Left;
  const bool right = m.button == MouseButton::Right;
  switch (m.kind) {
    case MouseEvent::Kind::Press:
      if (left) {
        leftHeld_ = leftLatched_ = true;
        ++leftPresses_;
      } else if (right) {
        rightHeld_ = rightLatched_ = true;
        ++rightPresses_;
      }
      break;
    case MouseEvent::Kind::Release:
      // The old report form does not say which button came up.
      if (left || m.button == MouseButton::None) leftHeld_ = false;
      if (right || m.button == MouseButton::None) rightHeld_ = false;
      break;
    case MouseEvent::Kind::Move:
      break;
  }
}

std::string InputQueue::ReadKey() {
  while (!events_.empty()) {
    const InputEvent e = events_.front();
    events_.pop_front();
    if (!e.isMouse) return e.key;
    Apply(e.mouse);
    if (e.mouse.kind == MouseEvent::Kind::Press &&
        (e.mouse.button == MouseButton::Left || e.mouse.button == MouseButton::Right))
      return "";
  }
  return "";
}

void InputQueue::ApplyLeadingMouse() {
  while (!events_.empty() && events_.front().isMouse &&
         events_.front().mouse.kind != MouseEvent::Kind::Press) {
    Apply(events_.front().mouse);
    events_.pop_front();
  }
}

int InputQueue::Presses(bool right) {
  int& n = right ? rightPresses_ : leftPresses_;
  const int count = n;
  n = 0;
  return count;
}

MouseButtons InputQueue::ButtonState() {
  const MouseButtons b{leftHeld_ || leftLatched_, rightHeld_ || rightLatched_};
  leftLatched_ = rightLatched_ = false;
  return b;
}

void InputQueue::ForgetEndedClicks() {
  if (!leftHeld_) {
    leftLatched_ = false;
    leftPresses_ = 0;
  }
  if (!rightHeld_) {
    rightLatched_ = false;
    rightPresses_ = 0;
  }
}

}  // namespace qelvor
