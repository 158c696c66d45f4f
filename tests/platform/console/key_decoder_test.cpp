#include "platform/console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console/console.h"

namespace qelvor {
namespace {

// Events as short texts, so that a table row reads like what the program
// gets: "key 00 3B" for F1, "press left 5,12" for a click (row, column).
std::string Describe(const InputEvent& e) {
  if (!e.isMouse) {
    std::string out = "key";
    for (unsigned char c : e.key) {
      char hex[4];
      std::snprintf(hex, sizeof hex, " %02X", c);
      out += hex;
    }
    return out;
  }
  const MouseEvent& m = e.mouse;
  const char* kind = m.kind == MouseEvent::Kind::Press     ? "press"
                     : m.kind == MouseEvent::Kind::Release ? "release"
                                                           : "move";
  const char* button = m.button == MouseButton::Left     ? " left"
                       : m.button == MouseButton::Right  ? " right"
                       : m.button == MouseButton::Middle ? " middle"
                                                         : "";
  return std::string(kind) + button + " " + std::to_string(m.row) + "," + std::to_string(m.column);
}

std::vector<std::string> Decode(std::string_view bytes) {
  std::vector<std::string> out;
  for (const InputEvent& e : DecodeTerminalInput(bytes)) out.push_back(Describe(e));
  return out;
}

struct Case {
  const char* what;
  std::string bytes;
  std::vector<std::string> events;
};

TEST(KeyDecoder, DecodesTable) {
  const Case cases[] = {
      {"letters and digits as typed", "aZ7?/", {"key 61", "key 5A", "key 37", "key 3F", "key 2F"}},
      {"Enter is CR", "\r", {"key 0D"}},
      {"LF alone is Enter", "\n", {"key 0D"}},
      {"CR LF is one Enter", "\r\n", {"key 0D"}},
      {"two line feeds are two Enters", "\n\n", {"key 0D", "key 0D"}},
      {"Backspace as DEL", "\x7f", {"key 08"}},
      {"Backspace as BS", "\b", {"key 08"}},
      {"Tab", "\t", {"key 09"}},
      {"control letters pass", "\x03", {"key 03"}},
      {"lone Esc", "\x1b", {"key 1B"}},
      {"two Esc", "\x1b\x1b", {"key 1B", "key 1B"}},
      {"Esc typed ahead of a key", "\x1b" "1", {"key 1B", "key 31"}},
      {"Esc and [ alone", "\x1b[", {"key 1B", "key 5B"}},
      {"F1 SS3", "\x1bOP", {"key 00 3B"}},
      {"F1 CSI", "\x1b[11~", {"key 00 3B"}},
      {"F1 console", "\x1b[[A", {"key 00 3B"}},
      {"F2 SS3", "\x1bOQ", {"key 00 3C"}},
      {"F4 SS3", "\x1bOS", {"key 00 3E"}},
      {"F5", "\x1b[15~", {"key 00 3F"}},
      {"F6", "\x1b[17~", {"key 00 40"}},
      {"F10", "\x1b[21~", {"key 00 44"}},
      {"Page Up", "\x1b[5~", {"key 00 49"}},
      {"Page Down", "\x1b[6~", {"key 00 51"}},
      {"Home CSI", "\x1b[H", {"key 00 47"}},
      {"Home SS3", "\x1bOH", {"key 00 47"}},
      {"Home tilde", "\x1b[1~", {"key 00 47"}},
      {"End CSI", "\x1b[F", {"key 00 4F"}},
      {"End tilde", "\x1b[4~", {"key 00 4F"}},
      {"arrows", "\x1b[A\x1b[B\x1b[D\x1b[C", {"key 00 48", "key 00 50", "key 00 4B", "key 00 4D"}},
      {"arrows in application mode", "\x1bOA\x1bOB", {"key 00 48", "key 00 50"}},
      {"Insert", "\x1b[2~", {"key 00 52"}},
      {"Delete", "\x1b[3~", {"key 00 53"}},
      {"modifier 1 is no modifier", "\x1b[1;1A", {"key 00 48"}},
      {"Shift-Tab", "\x1b[Z", {"key 00 0F"}},
      {"keys around a sequence", "a\x1b[5~b", {"key 61", "key 00 49", "key 62"}},
      // Unknown sequences vanish whole, nothing of them reads as keys.
      {"F12 unknown", "\x1b[24~", {}},
      {"Ctrl-Up unknown", "\x1b[1;5A", {}},
      {"Shift-F1 unknown", "\x1b[1;2P", {}},
      {"device reply", "\x1b[?62;22c", {}},
      {"unknown final", "\x1b[200q", {}},
      {"SS3 unknown", "\x1bOz", {}},
      {"overlong sequence", "\x1b[" + std::string(40, '1') + "~x", {"key 78"}},
      {"sequence cut by Enter", "\x1b[12\r", {"key 0D"}},
      {"unfinished sequence at the end", "\x1b[1;", {}},
      {"console bracket with parameters", "\x1b[[1;2Zx", {"key 78"}},
      {"focus in and out", "\x1b[I\x1b[Oa", {"key 61"}},
      {"intermediate byte", "\x1b[1 qa", {"key 61"}},
      // The terminal's strings (replies, titles) vanish whole, however long.
      {"DCS reply", "\x1bP1$r0m\x1b\\", {}},
      {"DCS reply then a key", "\x1bP1$r0m\x1b\\5", {"key 35"}},
      {"OSC title ended by BEL", "\x1b]0;title\x07x", {"key 78"}},
      {"OSC colour reply ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\", {}},
      {"APC string", "\x1b_Gi=1;OK\x1b\\", {}},
      {"PM string", "\x1b^private\x1b\\", {}},
      {"SOS string", "\x1bXstart of string\x07", {}},
      {"long OSC", "\x1b]52;c;" + std::string(300, 'Q') + "\x07z", {"key 7A"}},
      {"string cut short by Esc", "\x1b]0;ti\x1b[5~", {"key 00 49"}},
      {"unfinished string at the end", "\x1b]0;tit", {}},
      // Mouse, SGR form: button;column;row, M press, m release.
      {"left click", "\x1b[<0;12;5M\x1b[<0;12;5m", {"press left 5,12", "release left 5,12"}},
      {"right click", "\x1b[<2;80;25M", {"press right 25,80"}},
      {"middle press", "\x1b[<1;3;4M", {"press middle 4,3"}},
      {"motion without button", "\x1b[<35;40;7M", {"move 7,40"}},
      {"motion with left held", "\x1b[<32;41;8M", {"move 8,41"}},
      {"wheel moves only", "\x1b[<64;10;3M", {"move 3,10"}},
      {"shift-click is a click", "\x1b[<4;2;2M", {"press left 2,2"}},
      {"mouse report short of fields", "\x1b[<0;12M", {}},
      // Cells count from 1: a report of row or column 0 is dropped whole.
      {"mouse report of cell 0", "\x1b[<0;10;0m\x1b[<0;0;3Mx", {"key 78"}},
      {"old mouse form", "\x1b[M" "\x20\x2c\x25", {"press left 5,12"}},
      {"old mouse release", "\x1b[M" "\x23\x2c\x25", {"release 5,12"}},
      // UTF-8 to code page 437; what it lacks is dropped.
      {"e acute", "\xc3\xa9", {"key 82"}},
      {"box line", "\xe2\x95\x90", {"key CD"}},
      {"light shade", "\xe2\x96\x91", {"key B0"}},
      {"euro has no form", "\xe2\x82\xac" "a", {"key 61"}},
      {"broken character", "\xc3" "a", {"key 61"}},
      {"stray continuation byte", "\x80" "a", {"key 61"}},
      {"overlong encoding", "\xe0\x80\xaf", {}},
      {"NUL is Ctrl-@", std::string(1, '\0'), {"key 00 03"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.events) << c.what;
}

TEST(KeyDecoder, SequenceSplitAcrossReadsIsOneKey) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed("\x1b[", out);
  EXPECT_TRUE(decoder.Pending());
  EXPECT_FALSE(decoder.LoneEscPending());
  decoder.Feed("6", out);
  decoder.Feed("~", out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, keys::kPageDown);
  EXPECT_FALSE(decoder.Pending());
}

TEST(KeyDecoder, StringSplitAcrossReadsStaysWhole) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  // Held back while unfinished, so that the reader waits for the rest.
  for (const char* part : {"\x1bP", "1$r0", "m\x1b"}) {
    decoder.Feed(part, out);
    EXPECT_TRUE(decoder.Pending()) << part;
  }
  decoder.Feed("\\", out);
  EXPECT_FALSE(decoder.Pending());
  decoder.Feed("7", out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, "7");
}

TEST(KeyDecoder, LoneEscWaitsForFlush) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed("\x1b", out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(decoder.LoneEscPending());
  decoder.Flush(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, keys::kEsc);
  // After the flush, a new sequence starts clean.
  decoder.Feed("\x1bOP", out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].key, keys::kF1);
}

TEST(KeyDecoder, CharacterSplitAcrossReads) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed("\xe2\x95", out);
  EXPECT_TRUE(decoder.Pending());
  decoder.Feed("\x94", out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key, "\xC9");
}

}  // namespace
}  // namespace qelvor
