#pragma once
// The printer stream the programs send, read as a 10-per-inch dot-matrix
// printer of the ESC/P command language prints it on 66-line paper.
//
// What the stream does on paper:
//   printable bytes   one character in the next column; 128-255 are code
//                     page 437 (box drawing, accented letters, symbols)
//   CR (13)           back to the first column of the line
//   LF (10)           down one line; after the 66th line a new page
//   FF (12)           a new page
//   HT (9)            to the next tab stop (every 8 columns)
//   SO (14)           double width for the rest of the line (each
//                     character two columns); LF, FF and DC4 (20) end it
//   ESC "x" 1 / 0     near-letter quality on and off (also bytes 1 and 0)
// Other control bytes and escape sequences are dropped whole, their
// parameters and data included, so that nothing of them is printed. A
// character that would pass the 80th column goes to the start of the next
// line, as the printer's full line buffer does.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qelvor::print {

inline constexpr int kColumns = 80;
inline constexpr int kLinesPerPage = 66;

struct Run {
  int column = 0;     // first column of the run, from 0
  std::string text;   // UTF-8, one character per column (two when wide)
  bool doubleWidth = false;
  bool nearLetterQuality = false;

  bool operator==(const Run&) const = default;
};

/// One printed line: runs of the same style side by side from column 0,
/// blanks included, trailing blanks left off (an empty line has no runs).
using PrintedLine = std::vector<Run>;

struct PrintedPage {
  /// Lines from the top of the page, at most kLinesPerPage; blank lines at
  /// the foot of the page are left off.
  std::vector<PrintedLine> lines;
};

/// The stream read piece by piece, each page handed on as soon as it ends,
/// so that a job of any length is never held whole. The pieces may break
/// anywhere, inside an escape sequence too.
class PrinterStream {
 public:
  using PageSink = std::function<void(PrintedPage&&)>;
  /// `sink` gets each page once it is complete; what it throws goes on
  /// out of Feed or End.
  explicit PrinterStream(PageSink sink);
  ~PrinterStream();
  PrinterStream(const PrinterStream&) = delete;
  PrinterStream& operator=(const PrinterStream&) = delete;

  /// The next piece of the stream.
  void Feed(std::string_view bytes);
  /// The end of the stream: the page still open goes to the sink.
  void End();
  /// Whether any page so far has printed anything (a job of control bytes
  /// only prints nothing, however many pages it feeds).
  bool AnyPrinted() const;

 private:
  class Printer;
  std::unique_ptr<Printer> printer_;
  std::string held_;  // an escape sequence the last piece ended inside
};

/// The pages the stream prints. A page is started by the first byte of the
/// stream and by every page end that has more of the stream after it, so
/// a stream that ends with a line feed or form feed gives no blank page
/// at the end; an empty stream gives no page.
std::vector<PrintedPage> InterpretPrinterStream(std::string_view bytes);

/// A line as plain text: the runs' characters at their columns, a
/// double-width character once.
std::string PlainText(const PrintedLine& line);

}  // namespace qelvor::print
