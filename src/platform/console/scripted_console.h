#pragma once
// A console driven by a script of keys and mouse actions, for screen tests.
// Script entries reach only waits that block (a menu, a question); a pause
// counted in polls sees none of them unless an entry is marked as typed during
// a pause. A button's release is the exception: once a wait has found the
// button still held from a click an earlier wait took, the release reaches
// the next timed wait too, as the user lets go while the program waits. When the script is used up and the program blocks for input, the
// run stops with ScriptExhausted and the test looks at the screen.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/input_queue.h"

namespace qelvor {

struct ScriptExhausted {};

class ScriptedConsole : public Console {
 public:
  explicit ScriptedConsole(bool mouseInstalled = false, bool color = true)
      : mouseInstalled_(mouseInstalled), color_(color) {}

  // Script building. Keys are in the DOS form (keys:: constants).
  ScriptedConsole& Key(std::string key);
  /// Every character of `text` as a key; "\r" is Enter.
  ScriptedConsole& Type(std::string_view text);
  /// Text followed by Enter.
  ScriptedConsole& Line(std::string_view text) { return Type(text).Key(keys::kEnter); }
  ScriptedConsole& MoveMouse(int row, int column);
  ScriptedConsole& Click(int row, int column, bool right = false);
  ScriptedConsole& HoldLeft(int row, int column);
  ScriptedConsole& ReleaseLeft();
  /// A key pressed while a pause is running.
  ScriptedConsole& KeyDuringPause(std::string key);

  bool ScriptDone() const { return script_.empty(); }

  // Console.
  /// A timed wait lets its whole time pass (none when a key typed during a
  /// pause is next in the script).
  std::chrono::microseconds WaitForInput(std::chrono::microseconds timeout) override;
  /// Keeps the screen's text as the terminal would show it now.
  void Present() override;
  std::string ReadKey() override;
  int MouseReset() override;
  void MouseShow(bool visible) override { pointerShown_ = visible; }
  void MouseSetPosition(int row, int column) override { mouse_.SetPosition(row, column); }
  int MouseRow() override { return mouse_.Row(); }
  int MouseColumn() override { return mouse_.Column(); }
  int MousePresses(bool right) override { return mouse_.Presses(right); }
  MouseButtons MouseButtonState() override;
  bool MouseButtonHeldSinceReported() override { return mouse_.ButtonHeldSinceReported(); }
  void Beep() override { ++beeps; sounds.push_back("beep"); }
  void Tone(int hertz, double ticks) override;
  bool IsColorDisplay() const override { return color_; }
  void Suspend() override { ++suspends; }
  void Resume() override { ++resumes; }

  // What the program did.
  int beeps = 0;
  std::vector<std::string> sounds;
  int polls = 0;  // waits with a time limit above zero: each a wake-up
  std::chrono::microseconds waited{0};  // the time those waits let pass
  /// The 25 rows, one line each, at every Present, in order.
  std::vector<std::string> presented;
  /// Called at every Present, so that a test sees what the work had done by
  /// then.
  std::function<void()> onPresent;
  int suspends = 0;
  int resumes = 0;
  bool PointerShown() const { return pointerShown_; }

 private:
  enum class Kind { Key, Move, Click, RightClick, Hold, Release };
  struct Event {
    Kind kind;
    std::string key;
    int row = 0, column = 0;
    bool duringPause = false;
  };

  void ToMouse(MouseEvent::Kind kind, MouseButton button, int row, int column);

  bool mouseInstalled_;
  bool color_;
  std::deque<Event> script_;
  bool blocking_ = false;
  // The same mouse driver as the terminal's, fed from the script.
  InputQueue mouse_;
  bool pointerShown_ = false;
  bool heldSeenAgain_ = false;  // a wait found the reported button still down
};

}  // namespace qelvor
