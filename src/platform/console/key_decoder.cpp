#include "platform/console/key_decoder.h"

#include <optional>

#include "platform/console/console.h"
#include "platform/cp437.h"

namespace qelvor {
namespace {

constexpr unsigned char kEscByte = 0x1B;
constexpr std::size_t kMaxParams = 32;  // longer sequences are nothing we know

// Scan codes of the PC keyboard.
constexpr int kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77;
constexpr int kEnd = 79, kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
constexpr int kF1 = 59;       // F1-F10 are 59-68
constexpr int kShiftTab = 15;

/// The numbers of a parameter string "a;b;c"; an empty field is 0. Nullopt
/// for anything but digits and separators.
std::optional<std::vector<int>> Numbers(std::string_view text) {
  std::vector<int> values{0};
  for (char c : text) {
    if (c == ';') {
      values.push_back(0);
    } else if (c >= '0' && c <= '9') {
      if (values.back() > 100000) return std::nullopt;
      values.back() = values.back() * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  return values;
}

/// A key that may carry an xterm modifier parameter: only "none" (absent or
/// 1) is a key the PC keyboard delivered the same way.
bool Unmodified(const std::vector<int>& values) {
  return values.size() < 2 || (values.size() == 2 && values[1] <= 1);
}

/// The scan code of a "CSI n ~" key, or 0.
int TildeKey(int n) {
  switch (n) {
    case 1: case 7: return kHome;
    case 2: return kInsert;
    case 3: return kDelete;
    case 4: case 8: return kEnd;
    case 5: return kPageUp;
    case 6: return kPageDown;
    case 11: case 12: case 13: case 14: case 15: return kF1 + (n - 11);
    case 17: case 18: case 19: case 20: case 21: return kF1 + 5 + (n - 17);
    default: return 0;  // F11, F12 and the rest: the PC's keyboard call had none
  }
}

/// The scan code of a cursor or function key named by a final letter, or 0.
int LetterKey(char c) {
  switch (c) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'C': return kRight;
    case 'D': return kLeft;
    case 'H': return kHome;
    case 'F': return kEnd;
    case 'P': case 'Q': case 'R': case 'S': return kF1 + (c - 'P');
    default: return 0;
  }
}

/// Button byte of a mouse report (xterm encoding) and whether it was a
/// release, as a mouse event at `row`, `column`.
MouseEvent MouseReport(int b, bool release, int column, int row) {
  MouseEvent m;
  m.row = row;
  m.column = column;
  if (b & 64) return m;  // wheel: only the position counts
  const int button = b & 3;
  if (b & 32) {
    m.kind = MouseEvent::Kind::Move;
  } else if (button == 3 || release) {
    m.kind = MouseEvent::Kind::Release;
  } else {
    m.kind = MouseEvent::Kind::Press;
  }
  m.button = button == 0   ? MouseButton::Left
             : button == 1 ? MouseButton::Middle
             : button == 2 ? MouseButton::Right
                           : MouseButton::None;
  if (m.kind == MouseEvent::Kind::Move) m.button = MouseButton::None;
  return m;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::vector<InputEvent>& out) {
  for (char c : bytes) Byte(static_cast<unsigned char>(c), out);
}

void KeyDecoder::Flush(std::vector<InputEvent>& out) {
  if (state_ == State::Esc) {
    out.push_back(InputEvent::Key(keys::kEsc));
  } else if ((state_ == State::Csi || state_ == State::Ss3) && params_.empty()) {
    // Esc and "[" or "O" typed quickly: give both keys back.
    out.push_back(InputEvent::Key(keys::kEsc));
    out.push_back(InputEvent::Key(state_ == State::Csi ? "[" : "O"));
  }
  state_ = State::Ground;
  params_.clear();
  afterCr_ = false;
}

void KeyDecoder::Byte(unsigned char b, std::vector<InputEvent>& out) {
  switch (state_) {
    case State::Ground:
      Ground(b, out);
      return;
    case State::Esc:
      if (b == '[' || b == 'O') {
        state_ = b == '[' ? State::Csi : State::Ss3;
        params_.clear();
        overlong_ = false;
        return;
      }
      if (b == ']' || b == 'P' || b == '_' || b == '^' || b == 'X') {
        state_ = State::String;  // a reply or a title, never typed
        return;
      }
      // Esc followed by anything else is Esc typed ahead of that key.
      out.push_back(InputEvent::Key(keys::kEsc));
      state_ = State::Ground;
      Ground(b, out);
      return;
    case State::Csi:
    case State::Ss3:
      if (state_ == State::Csi && params_.empty() && b == '[') {
        state_ = State::CsiBracket;
        return;
      }
      if (state_ == State::Csi && params_.empty() && b == 'M') {
        state_ = State::X10Mouse;
        return;
      }
      if (b >= 0x20 && b <= 0x3F) {
        if (params_.size() < kMaxParams)
          params_.push_back(static_cast<char>(b));
        else
          overlong_ = true;
        return;
      }
      if (b >= 0x40 && b <= 0x7E) {
        const State was = state_;
        state_ = State::Ground;
        if (!overlong_) {
          if (was == State::Csi)
            FinishCsi(static_cast<char>(b), out);
          else
            FinishSs3(static_cast<char>(b), out);
        }
        params_.clear();
        return;
      }
      // A byte that cannot be part of a sequence: drop what came before it.
      state_ = State::Ground;
      params_.clear();
      Ground(b, out);
      return;
    case State::CsiBracket:
      if (b >= 'A' && b <= 'E') {
        state_ = State::Ground;
        out.push_back(InputEvent::Key(keys::Extended(kF1 + (b - 'A'))));
        return;
      }
      // Anything else is a sequence we do not know: dropped whole.
      state_ = State::Csi;
      params_ = "[";
      Byte(b, out);
      return;
    case State::String:
      if (b == 0x07) state_ = State::Ground;
      if (b == kEscByte) state_ = State::StringEsc;
      return;
    case State::StringEsc:
      if (b == '\\') {
        state_ = State::Ground;
        return;
      }
      // An Esc that does not end the string ends it all the same and starts
      // what follows.
      state_ = State::Esc;
      Byte(b, out);
      return;
    case State::X10Mouse:
      params_.push_back(static_cast<char>(b));
      if (params_.size() == 3) {
        state_ = State::Ground;
        FinishX10(out);
        params_.clear();
      }
      return;
    case State::Utf8:
      if ((b & 0xC0) != 0x80) {
        state_ = State::Ground;  // broken character: drop it
        Ground(b, out);
        return;
      }
      codePoint_ = (codePoint_ << 6) | (b & 0x3Fu);
      if (--utf8Needed_ == 0) {
        state_ = State::Ground;
        FinishUtf8(out);
      }
      return;
  }
}

void KeyDecoder::Ground(unsigned char b, std::vector<InputEvent>& out) {
  const bool wasAfterCr = afterCr_;
  afterCr_ = false;
  if (b == kEscByte) {
    state_ = State::Esc;
  } else if (b == '\r') {
    afterCr_ = true;
    out.push_back(InputEvent::Key(keys::kEnter));
  } else if (b == '\n') {
    if (!wasAfterCr) out.push_back(InputEvent::Key(keys::kEnter));
  } else if (b == 0x7F || b == 0x08) {
    out.push_back(InputEvent::Key(keys::kBackspace));
  } else if (b == 0) {
    out.push_back(InputEvent::Key(keys::Extended(3)));  // Ctrl-@ on the PC
  } else if (b < 0x80) {
    out.push_back(InputEvent::Key(std::string(1, static_cast<char>(b))));
  } else if (b >= 0xC2 && b <= 0xF4) {
    state_ = State::Utf8;
    utf8Length_ = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    utf8Needed_ = utf8Length_ - 1;
    codePoint_ = b & (0x7Fu >> utf8Length_);
  }
  // Stray continuation bytes and bytes that never start UTF-8 are dropped.
}

void KeyDecoder::FinishUtf8(std::vector<InputEvent>& out) {
  const char32_t cp = codePoint_;
  const bool overlongForm = (utf8Length_ == 3 && cp < 0x800) || (utf8Length_ == 4 && cp < 0x10000);
  if (overlongForm || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return;
  const int byte = UnicodeToCp437(cp);
  if (byte < 0) return;
  out.push_back(InputEvent::Key(std::string(1, static_cast<char>(byte))));
}

void KeyDecoder::FinishCsi(char final, std::vector<InputEvent>& out) {
  if (!params_.empty() && params_[0] == '<') {
    if (final != 'M' && final != 'm') return;
    const auto v = Numbers(std::string_view(params_).substr(1));
    // Cells count from 1: a report of cell 0 comes from no real pointer.
    if (!v || v->size() != 3 || (*v)[1] < 1 || (*v)[2] < 1) return;
    out.push_back(InputEvent::Mouse(MouseReport((*v)[0], final == 'm', (*v)[1], (*v)[2])));
    return;
  }
  const auto v = Numbers(params_);
  if (!v || !Unmodified(*v)) return;  // private replies, modified keys
  int scan = 0;
  if (final == '~') {
    scan = TildeKey((*v)[0]);
  } else if (final == 'Z' && params_.empty()) {
    scan = kShiftTab;
  } else if (params_.empty() || (*v)[0] == 1) {
    scan = LetterKey(final);
  }
  if (scan != 0) out.push_back(InputEvent::Key(keys::Extended(scan)));
}

void KeyDecoder::FinishSs3(char final, std::vector<InputEvent>& out) {
  if (!params_.empty()) return;  // modified keys
  const int scan = LetterKey(final);
  if (scan != 0) out.push_back(InputEvent::Key(keys::Extended(scan)));
}

void KeyDecoder::FinishX10(std::vector<InputEvent>& out) {
  // The old report form, for terminals that ignore the SGR request: three
  // bytes offset by 32.
  const int b = static_cast<unsigned char>(params_[0]) - 32;
  const int column = static_cast<unsigned char>(params_[1]) - 32;
  const int row = static_cast<unsigned char>(params_[2]) - 32;
  if (b < 0 || column < 1 || row < 1) return;
  out.push_back(InputEvent::Mouse(MouseReport(b, false, column, row)));
}

std::vector<InputEvent> DecodeTerminalInput(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed(bytes, out);
  decoder.Flush(out);
  return out;
}

}  // namespace qelvor
