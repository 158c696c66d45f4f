#pragma once
// Turns the bytes a terminal sends into what the PC's keyboard and mouse
// driver would have delivered: keys in the DOS form (one character, or NUL and
// a scan code) and mouse button and motion events in character cells.
//
// The decoder keeps state between calls, because a read from the terminal can
// end inside a sequence. Whoever reads the terminal calls Flush when no more
// bytes came: a lone Esc is a key only then.

#include <string>
#include <string_view>
#include <vector>

namespace qelvor {

enum class MouseButton { None, Left, Right, Middle };

struct MouseEvent {
  enum class Kind { Press, Release, Move };
  Kind kind = Kind::Move;
  MouseButton button = MouseButton::None;
  int row = 0;     // 1-based, as the terminal reports it
  int column = 0;  // 1-based

  bool operator==(const MouseEvent&) const = default;
};

/// A key in the DOS form, or (when `isMouse`) a mouse event.
struct InputEvent {
  bool isMouse = false;
  std::string key;
  MouseEvent mouse;

  static InputEvent Key(std::string k) { return InputEvent{false, std::move(k), {}}; }
  static InputEvent Mouse(MouseEvent m) { return InputEvent{true, {}, m}; }
  bool operator==(const InputEvent&) const = default;
};

class KeyDecoder {
 public:
  /// Decodes `bytes`, appending every completed key or mouse event to `out`.
  /// Unknown escape sequences are dropped whole, and so are the terminal's
  /// strings (OSC, DCS, APC, PM, SOS: up to BEL or ESC \); UTF-8 characters
  /// without a code-page-437 form are dropped.
  void Feed(std::string_view bytes, std::vector<InputEvent>& out);
  /// No more bytes came: a pending Esc becomes the Esc key ("ESC [" and
  /// "ESC O" alone become Esc and that character); anything else unfinished
  /// is dropped.
  void Flush(std::vector<InputEvent>& out);

  /// Something unfinished is held back.
  bool Pending() const { return state_ != State::Ground; }
  /// Only an Esc is held back: the reader flushes it at once, since the
  /// terminal sends a whole sequence in one write.
  bool LoneEscPending() const { return state_ == State::Esc; }

 private:
  enum class State { Ground, Esc, Csi, Ss3, CsiBracket, X10Mouse, Utf8, String, StringEsc };

  void Byte(unsigned char b, std::vector<InputEvent>& out);
  void Ground(unsigned char b, std::vector<InputEvent>& out);
  void FinishCsi(char final, std::vector<InputEvent>& out);
  void FinishSs3(char final, std::vector<InputEvent>& out);
  void FinishX10(std::vector<InputEvent>& out);
  void FinishUtf8(std::vector<InputEvent>& out);

  State state_ = State::Ground;
  std::string params_;  // parameter and intermediate bytes of a sequence
  bool overlong_ = false;
  char32_t codePoint_ = 0;
  int utf8Needed_ = 0;
  int utf8Length_ = 0;
  bool afterCr_ = false;  // a LF right after a CR is the same line end
};

/// Feed followed by Flush: every key and mouse event in `bytes`.
std::vector<InputEvent> DecodeTerminalInput(std::string_view bytes);

}  // namespace qelvor
