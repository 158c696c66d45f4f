#include "print/printer_stream.h"

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "platform/cp437.h"

namespace qelvor::print {
namespace {

constexpr char kEsc = 27;

struct Cell {
  char32_t character = U' ';
  bool doubleWidth = false;
  bool nearLetterQuality = false;
  bool covered = false;  // the right half of the double-width character before it
};

using CellLine = std::array<Cell, kColumns>;

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

PrintedLine RunsOf(const CellLine& cells) {
  int end = kColumns;
  while (end > 0 && (cells[end - 1].character == U' ' || cells[end - 1].covered)) --end;
  PrintedLine line;
  for (int column = 0; column < end; ++column) {
    const Cell& cell = cells[column];
    if (cell.covered) continue;
    if (line.empty() || line.back().doubleWidth != cell.doubleWidth ||
        line.back().nearLetterQuality != cell.nearLetterQuality) {
      line.push_back({column, "", cell.doubleWidth, cell.nearLetterQuality});
    }
    AppendUtf8(line.back().text, cell.character);
  }
  return line;
}

// The length of the escape sequence whose first byte (ESC) is at `at`.
// Commands with data carry its length in their parameters; tab and channel
// lists end with NUL; a command not in the table is taken as ESC and one
// byte, which is all that can be known. Nothing when the bytes so far end
// inside the sequence (or before its length is known).
std::optional<std::size_t> EscapeLength(std::string_view bytes, std::size_t at) {
  bool cut = false;
  auto byte = [&](std::size_t i) -> std::size_t {
    if (at + i < bytes.size()) return static_cast<unsigned char>(bytes[at + i]);
    cut = true;
    return 0;
  };
  auto whole = [&](std::size_t n) -> std::optional<std::size_t> {
    if (cut || at + n > bytes.size()) return std::nullopt;
    return n;
  };
  const char command = static_cast<char>(byte(1));
  if (cut) return std::nullopt;
  switch (command) {
    // Bit images: nL nH columns of data, 1, 3 or 6 bytes a column.
    case 'K': case 'L': case 'Y': case 'Z':
      return whole(4 + byte(2) + 256 * byte(3));
    case '*': {
      const std::size_t mode = byte(2);
      const std::size_t perColumn = mode >= 64 ? 6 : (mode >= 32 ? 3 : 1);
      return whole(5 + perColumn * (byte(3) + 256 * byte(4)));
    }
    case '^': return whole(5 + 2 * (byte(3) + 256 * byte(4)));
    // Extended commands: ESC ( c nL nH and nL + 256 nH bytes.
    case '(': return whole(5 + byte(3) + 256 * byte(4));
    // Tab stops and channels: up to the NUL that ends the list.
    case 'B': case 'D': case 'b': {
      std::size_t i = command == 'b' ? 3 : 2;
      while (at + i < bytes.size() && bytes[at + i] != '\0') ++i;
      return whole(i + 1);
    }
    case '&': {  // user characters: ESC & 0 n m, then each a0 a1 a2 and data
      std::size_t i = 5;
      const std::size_t first = byte(3);
      const std::size_t last = byte(4);
      for (std::size_t c = first; c <= last && !cut; ++c) i += 3 + 3 * byte(i + 1);
      return whole(i);
    }
    case ':': return whole(5);
    case '$': case '\\': case 'c': case 'f': case 'V': return whole(4);
    case '!': case '-': case '/': case '3': case 'A': case 'C': case 'J': case 'N': case 'Q':
    case 'R': case 'S': case 'U': case 'W': case 'a': case 'e': case 'j': case 'k': case 'l':
    case 'p': case 'q': case 'r': case 's': case 't': case 'w': case 'x': case 'I': case 'i':
    case 'm': case '%': case '+': case 'X':
      // ESC C 0 n gives the page length in inches: one more byte.
      if (command == 'C' && byte(2) == 0) return whole(4);
      return whole(3);
    default: return 2;
  }
}

}  // namespace

class PrinterStream::Printer {
 public:
  explicit Printer(PageSink sink) : sink_(std::move(sink)) {}

  // Interprets bytes[from, to); an escape sequence is whole in it.
  void Escape(std::string_view sequence) {
    if (sequence.size() >= 3 && sequence[1] == 'x') {
      const char mode = sequence[2];
      if (mode == '1' || mode == '\x01') nearLetterQuality_ = true;
      if (mode == '0' || mode == '\0') nearLetterQuality_ = false;
    }
  }

  void Byte(unsigned char byte) {
    OpenPage();
    Control(byte);
  }

  void StartPage() { OpenPage(); }

  void End() {
    if (open_) EndPage();
  }

  bool AnyPrinted() const { return anyPrinted_; }

 private:
  void Control(unsigned char byte) {
    switch (byte) {
      case '\r': column_ = 0; return;
      case '\n': LineFeed(); return;
      case '\f':
        doubleWidth_ = false;
        column_ = 0;
        EndPage();
        return;
      case '\t': {
        const int stop = (column_ / 8 + 1) * 8;
        while (column_ < stop && column_ < kColumns) Print(U' ');
        return;
      }
      case 14: doubleWidth_ = true; return;
      case 20: doubleWidth_ = false; return;
      default:
        if (byte < 32 || byte == 127) return;
        Print(Cp437ToUnicode(byte));
    }
  }

  void Print(char32_t character) {
    const int width = doubleWidth_ ? 2 : 1;
    if (column_ + width > kColumns) {
      column_ = 0;
      NextLine();
      OpenPage();
    }
    CellLine& cells = page_[line_];
    // A blank moves on over what is printed already; it gives its style
    // only to blank paper, so that a double-width title keeps its gaps.
    bool paper = true;
    for (int c = column_; c < column_ + width; ++c) {
      const Cell& under = cells[c].covered ? cells[c - 1] : cells[c];
      paper = paper && under.character == U' ';
    }
    if (character != U' ' || paper) {
      for (int c = column_; c < column_ + width; ++c) Release(cells, c);
      cells[column_] = Cell{character, doubleWidth_, nearLetterQuality_, false};
      if (width == 2) cells[column_ + 1] = Cell{U' ', true, nearLetterQuality_, true};
    }
    column_ += width;
  }

  // Clears the character that has a part in column c, both halves of a
  // double-width one, so that no half is left without the other.
  static void Release(CellLine& cells, int c) {
    if (cells[c].covered) {
      cells[c - 1] = Cell{};
    } else if (cells[c].doubleWidth && c + 1 < kColumns && cells[c + 1].covered) {
      cells[c + 1] = Cell{};
    }
    cells[c] = Cell{};
  }

  void LineFeed() {
    doubleWidth_ = false;
    NextLine();
  }

  void NextLine() {
    if (++line_ == kLinesPerPage) EndPage();
  }

  void OpenPage() {
    if (open_) return;
    open_ = true;
    page_.fill(CellLine{});
    line_ = 0;
  }

  void EndPage() {
    PrintedPage page;
    int used = kLinesPerPage;
    std::vector<PrintedLine> lines;
    for (const CellLine& cells : page_) lines.push_back(RunsOf(cells));
    while (used > 0 && lines[used - 1].empty()) --used;
    lines.resize(used);
    if (used > 0) anyPrinted_ = true;
    page.lines = std::move(lines);
    open_ = false;
    sink_(std::move(page));
  }

  std::array<CellLine, kLinesPerPage> page_{};
  bool open_ = false;
  int line_ = 0;
  int column_ = 0;
  bool doubleWidth_ = false;
  bool nearLetterQuality_ = false;
  PageSink sink_;
  bool anyPrinted_ = false;
};

PrinterStream::PrinterStream(PageSink sink) : printer_(std::make_unique<Printer>(std::move(sink))) {}

PrinterStream::~PrinterStream() = default;

void PrinterStream::Feed(std::string_view bytes) {
  // An escape sequence cut by the end of the last piece goes on in this
  // one; only such a piece is held, never the job.
  std::string joined;
  if (!held_.empty()) {
    joined = std::move(held_) + std::string(bytes);
    held_.clear();
    bytes = joined;
  }
  for (std::size_t i = 0; i < bytes.size();) {
    const char byte = bytes[i];
    if (byte != kEsc) {
      printer_->Byte(static_cast<unsigned char>(byte));
      ++i;
      continue;
    }
    printer_->StartPage();
    const std::optional<std::size_t> length = EscapeLength(bytes, i);
    if (!length) {
      held_.assign(bytes.substr(i));
      return;
    }
    printer_->Escape(bytes.substr(i, *length));
    i += *length;
  }
}

void PrinterStream::End() {
  // A sequence the job breaks off in is dropped with the rest of it.
  held_.clear();
  printer_->End();
}

bool PrinterStream::AnyPrinted() const { return printer_->AnyPrinted(); }

std::vector<PrintedPage> InterpretPrinterStream(std::string_view bytes) {
  std::vector<PrintedPage> pages;
  PrinterStream stream([&](PrintedPage&& page) { pages.push_back(std::move(page)); });
  stream.Feed(bytes);
  stream.End();
  return pages;
}

std::string PlainText(const PrintedLine& line) {
  std::string text;
  for (const Run& run : line) text += run.text;
  return text;
}

}  // namespace qelvor::print
