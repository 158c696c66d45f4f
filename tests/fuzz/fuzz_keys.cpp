// The key decoder over any byte stream. Beyond not crashing: every key is
// one character or NUL and a scan code, every mouse cell is on a screen,
// and nothing inside an OSC, DCS, APC or PM string ever becomes a key.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/console/key_decoder.h"

using qelvor::DecodeTerminalInput;
using qelvor::InputEvent;

namespace {

void CheckEvents(const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events) {
    if (e.isMouse) {
      FUZZ_CHECK(e.mouse.row >= 1 && e.mouse.column >= 1);
    } else {
      FUZZ_CHECK(e.key.size() == 1 || (e.key.size() == 2 && e.key[0] == '\0'));
    }
  }
}

// The payload of a control string: its own bytes, none of which may end it.
std::string Payload(const std::string& bytes) {
  std::string out;
  for (char c : bytes)
    if (c != '\x1b' && c != '\x07' && c != '\x18' && c != '\x1a') out += c;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<InputEvent> whole = DecodeTerminalInput(bytes);
  CheckEvents(whole);

  // Split the input: a control string made of the first part, then the rest
  // as typed. The string must vanish whole.
  if (size < 2) return 0;
  const std::size_t cut = data[0] % size;
  const std::string payload = Payload(bytes.substr(1, cut));
  const std::string rest = bytes.substr(1 + cut);
  static const char* const kIntroducers[] = {"\x1b]", "\x1bP", "\x1b_", "\x1b^"};
  const char* introducer = kIntroducers[data[size - 1] % 4];
  const std::string terminator = data[size - 1] & 4 ? "\x1b\\" : (introducer[1] == ']' ? "\x07" : "\x1b\\");
  // The rest must start a fresh sequence for the comparison to hold: a
  // leading "\" would be read as the string terminator's second byte.
  const std::vector<InputEvent> alone = DecodeTerminalInput(rest);
  const std::vector<InputEvent> after =
      DecodeTerminalInput(std::string(introducer) + payload + terminator + rest);
  FUZZ_CHECK(after == alone);
  return 0;
}
