#include "print/printer_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelvor::print {
namespace {

using namespace std::string_literals;

// A line with its styles marked: {double width}, [near-letter quality].
std::string Marked(const PrintedLine& line) {
  std::string out;
  for (const Run& run : line) {
    if (run.doubleWidth) out += '{';
    if (run.nearLetterQuality) out += '[';
    out += run.text;
    if (run.nearLetterQuality) out += ']';
    if (run.doubleWidth) out += '}';
  }
  return out;
}

using Pages = std::vector<std::vector<std::string>>;

Pages MarkedPages(const std::string& bytes) {
  Pages pages;
  for (const PrintedPage& page : InterpretPrinterStream(bytes)) {
    pages.emplace_back();
    for (const PrintedLine& line : page.lines) pages.back().push_back(Marked(line));
  }
  return pages;
}

std::string Lines(int from, int to) {
  std::string bytes;
  for (int i = from; i <= to; ++i) bytes += "L" + std::to_string(i) + "\r\n";
  return bytes;
}

Pages LinesPage(int from, int to) {
  Pages pages(1);
  for (int i = from; i <= to; ++i) pages[0].push_back("L" + std::to_string(i));
  return pages;
}

TEST(PrinterStreamTest, PagesAsPrinted) {
  struct Case {
    const char* what;
    std::string bytes;
    Pages pages;
  };
  const Case cases[] = {
      {"lines end with CR LF", "AB\r\nCD\r\n", {{"AB", "CD"}}},
      {"an empty line stays", "A\r\n\r\nB", {{"A", "", "B"}}},
      {"CR alone prints over the line", "ABC\rX", {{"XBC"}}},
      {"a blank over a character leaves it", "ABC\r X", {{"AXC"}}},
      {"LF alone keeps the column", "AB\nCD", {{"AB", "  CD"}}},
      {"trailing blanks are paper", "AB   \r\n", {{"AB"}}},
      {"a tab goes to the next multiple of 8", "A\tB\t\tC", {{"A       B               C"}}},
      {"normal text over a wide character clears both halves", "\x0e" "AB\x14\rX", {{"X {B}"}}},
      {"a wide character over two normal ones", "ab\r\x0eX", {{"{X}"}}},
      {"a wide character over half of another", "\x0e" "AB\x14\r \x0e" "C", {{" {C}"}}},
      {"normal text over wide blanks", "\x0e  \x14\rab", {{"ab"}}},
      {"SO doubles the rest of the line", "ab\x0e" "CD\r\nef", {{"ab{CD}", "ef"}}},
      {"the wide line keeps its blanks", "\x0e  T I\r\n", {{"{  T I}"}}},
      {"DC4 ends double width", "\x0e" "AB\x14" "cd", {{"{AB}cd"}}},
      {"the heading of every report",
       "\r\n\r\n\x1bx1\r\n\x0e   FLIGHT LOG   \r\n\x1bx0\r\nbody\r\n",
       {{"", "", "", "{[   FLIGHT LOG]}", "", "body"}}},
      {"NLQ on and off, by digit or byte", "a\x1bx1" "b\x1bx0" "c\x1bx\x01" "d\x1bx\x00" "e"s,
       {{"a[b]c[d]e"}}},
      {"a form feed starts a page", "one\r\n\ftwo", {{"one"}, {"two"}}},
      {"a form feed goes back to column 1", "one\ftwo", {{"one"}, {"two"}}},
      {"a form feed at the end makes no blank page", "one\f", {{"one"}}},
      {"two form feeds make a blank page", "one\f\ftwo", {{"one"}, {}, {"two"}}},
      {"no bytes, no page", "", {}},
      {"code page 437", "\xC9\xCD\xBB \x82\x9C \xB3\xDB\xB0 \xF8\xE6",
       {{"\u2554\u2550\u2557 \u00E9\u00A3 \u2502\u2588\u2591 \u00B0\u00B5"}}},
      {"unknown escapes dropped whole",
       "A\x1b@B\x1b" "E\x1b" "FC\x1bW\x01" "D\x1b-\x01" "E\x1bK\x03\x00xyzF"s, {{"ABCDEF"}}},
      {"escapes with data or lists dropped whole",
       "A\x1b*\x21\x02\x00" "abcdefB\x1b(c\x04\x00" "abcdC\x1b" "B\x08\x10\x00" "D\x1b" "C\x00\x0b" "E"s,
       {{"ABCDE"}}},
      {"ESC C NUL n takes four bytes, a printable n too", "A\x1b" "C\x00" "2B"s, {{"AB"}}},
      {"the bytes after ESC C NUL n are text", "A\x1b" "C\x00\x0bXY"s, {{"AXY"}}},
      {"stray control bytes dropped", "A\x07" "B\x00" "C\x7f" "D\x1b"s, {{"ABCD"}}},
      {"past column 80 on the next line",
       std::string(80, 'x') + "yz", {{std::string(80, 'x'), "yz"}}},
      {"a wide character that does not fit goes on",
       "\x0e" + std::string(41, 'W'), {{"{" + std::string(40, 'W') + "}", "{W}"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MarkedPages(c.bytes), c.pages);
  }
}

TEST(PrinterStreamTest, SixtySixLinesAPage) {
  Pages two = LinesPage(1, 66);
  two.push_back({"L67"});
  EXPECT_EQ(MarkedPages(Lines(1, 67)), two);
  // The 66th line feed ends the page; with nothing after it no page follows.
  EXPECT_EQ(MarkedPages(Lines(1, 66)), LinesPage(1, 66));
  // Form feeds and full pages together: the feed after 66 lines is a page of its own.
  EXPECT_EQ(MarkedPages(Lines(1, 66) + "\fnext").size(), 3u);
}

TEST(PrinterStreamTest, PiecesBrokenAnywhereReadAsTheWhole) {
  // Escape sequences with data, a list and a mode, and two pages.
  const std::string job = "A\x1b*\x21\x02\x00" "abcdefB\x1b" "B\x08\x10\x00" "C\x1bx1D\r\n\fE"s;
  const Pages whole = MarkedPages(job);
  ASSERT_EQ(whole, (Pages{{"ABC[D]"}, {"[E]"}}));
  for (std::size_t cut = 0; cut <= job.size(); ++cut) {
    Pages pieces;
    PrinterStream stream([&](PrintedPage&& page) {
      pieces.emplace_back();
      for (const PrintedLine& line : page.lines) pieces.back().push_back(Marked(line));
    });
    stream.Feed(std::string_view(job).substr(0, cut));
    stream.Feed(std::string_view(job).substr(cut));
    stream.End();
    EXPECT_EQ(pieces, whole) << "cut at " << cut;
  }
}

TEST(PrinterStreamTest, RunsKeepTheirColumns) {
  // Three blanks, then a double-width word from column 3, normal text after it.
  const auto pages = InterpretPrinterStream("   \x0eWIDE\x14tail");
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].lines.size(), 1u);
  const PrintedLine expected = {{0, "   ", false, false}, {3, "WIDE", true, false},
                                {11, "tail", false, false}};
  EXPECT_EQ(pages[0].lines[0], expected);
  EXPECT_EQ(PlainText(pages[0].lines[0]), "   WIDEtail");
}

}  // namespace
}  // namespace qelvor::print
