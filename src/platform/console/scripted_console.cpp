#include "platform/console/scripted_console.h"

#include <cstdio>

namespace qelvor {

ScriptedConsole& ScriptedConsole::Key(std::string key) {
  script_.push_back(Event{Kind::Key, std::move(key)});
  return *this;
}

ScriptedConsole& ScriptedConsole::Type(std::string_view text) {
  for (char c : text) Key(std::string(1, c));
  return *this;
}

ScriptedConsole& ScriptedConsole::MoveMouse(int row, int column) {
  script_.push_back(Event{Kind::Move, "", row, column});
  return *this;
}

ScriptedConsole& ScriptedConsole::Click(int row, int column, bool right) {
  script_.push_back(Event{right ? Kind::RightClick : Kind::Click, "", row, column});
  return *this;
}

ScriptedConsole& ScriptedConsole::HoldLeft(int row, int column) {
  script_.push_back(Event{Kind::Hold, "", row, column});
  return *this;
}

ScriptedConsole& ScriptedConsole::ReleaseLeft() {
  script_.push_back(Event{Kind::Release, ""});
  return *this;
}

ScriptedConsole& ScriptedConsole::KeyDuringPause(std::string key) {
  Event e{Kind::Key, std::move(key)};
  e.duringPause = true;
  script_.push_back(std::move(e));
  return *this;
}

void ScriptedConsole::Present() {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += screen().Row(row) + "\n";
  presented.push_back(std::move(text));
  if (onPresent) onPresent();
}

std::chrono::microseconds ScriptedConsole::WaitForInput(std::chrono::microseconds timeout) {
  blocking_ = timeout.count() < 0;
  if (!blocking_) {
    if (timeout.count() == 0) return timeout;
    ++polls;
    if (heldSeenAgain_ && !script_.empty() && script_.front().kind == Kind::Release) {
      script_.pop_front();
      heldSeenAgain_ = false;
      ToMouse(MouseEvent::Kind::Release, MouseButton::Left, mouse_.Row(), mouse_.Column());
      return std::chrono::microseconds{0};
    }
    const bool keyNext = !script_.empty() && script_.front().duringPause;
    const std::chrono::microseconds passed = keyNext ? std::chrono::microseconds{0} : timeout;
    waited += passed;
    return passed;
  }
  // Only entries marked for a pause left: a blocking wait would never end.
  bool anyForWait = false;
  for (const Event& e : script_)
    if (!e.duringPause) anyForWait = true;
  if (!anyForWait) throw ScriptExhausted{};
  return std::chrono::microseconds{0};
}

MouseButtons ScriptedConsole::MouseButtonState() {
  if (mouse_.ButtonHeldSinceReported()) heldSeenAgain_ = true;
  return mouse_.ButtonState();
}

int ScriptedConsole::MouseReset() {
  if (!mouseInstalled_) return 0;
  mouse_.ForgetEndedClicks();
  return 2;
}

void ScriptedConsole::ToMouse(MouseEvent::Kind kind, MouseButton button, int row, int column) {
  InputEvent event;
  event.isMouse = true;
  event.mouse = MouseEvent{kind, button, row, column};
  mouse_.Push(event);
}

std::string ScriptedConsole::ReadKey() {
  // Mouse events delivered before (the release of a click) take effect now.
  mouse_.ReadKey();
  while (!script_.empty()) {
    Event& e = script_.front();
    if (e.duringPause) {
      if (blocking_) return "";  // belongs to a pause, not to this wait
      std::string key = e.key;
      script_.pop_front();
      return key;
    }
    if (!blocking_) return "";
    const Event event = e;
    script_.pop_front();
    using K = MouseEvent::Kind;
    switch (event.kind) {
      case Kind::Key:
        blocking_ = false;
        return event.key;
      case Kind::Move:
        ToMouse(K::Move, MouseButton::None, event.row, event.column);
        mouse_.ReadKey();
        continue;
      case Kind::Click:
      case Kind::RightClick:
      case Kind::Hold: {
        const MouseButton button =
            event.kind == Kind::RightClick ? MouseButton::Right : MouseButton::Left;
        ToMouse(K::Press, button, event.row, event.column);
        if (event.kind != Kind::Hold) ToMouse(K::Release, button, event.row, event.column);
        mouse_.ReadKey();  // the press, which ends the read
        blocking_ = false;
        return "";
      }
      case Kind::Release:
        heldSeenAgain_ = false;
        ToMouse(K::Release, MouseButton::Left, mouse_.Row(), mouse_.Column());
        mouse_.ReadKey();
        continue;
    }
  }
  return "";
}

void ScriptedConsole::Tone(int hertz, double ticks) {
  char text[48];
  std::snprintf(text, sizeof text, "tone %d %g", hertz, ticks);
  sounds.emplace_back(text);
}

}  // namespace qelvor
