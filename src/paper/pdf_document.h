#pragma once
// A PDF document drawn page by page: text in one monospaced font (DejaVu
// Sans Mono, through pango, embedded in the file), lines, polylines,
// circles and polygons. Coordinates are points from the top left corner of
// the page (see page_size.h). The document is built in memory; Finish()
// gives its bytes, which the caller writes where they belong.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "paper/page_size.h"

namespace qelvor::paper {

/// Anything that keeps a document from being drawn or finished (the font
/// missing, cairo out of memory); the text says what.
class PaperError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Point {
  double x = 0;  // points from the left edge
  double y = 0;  // points from the top edge
};

/// Red, green and blue, each 0 to 1.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
};

inline constexpr Color kBlack{0, 0, 0};

struct TextStyle {
  double size = 10;  // points (the em of the font)
  bool bold = false;
  /// Each character this many times its normal width (2 for double
  /// width); the height stays.
  double horizontalScale = 1;
  Color color = kBlack;
};

/// The font every document uses.
inline constexpr const char* kFontFamily = "DejaVu Sans Mono";

/// The advance of one character of the monospaced font at `size` points,
/// in points (before any horizontal scale).
double CharacterAdvance(double size);
/// The font size whose characters advance exactly `pitch` points, so that
/// text falls on a grid of that column width (7.2 points for 10 per inch).
double SizeForPitch(double pitch);
/// Ascent and descent of the font at `size` points (both positive), the
/// room a line of it takes above and below its baseline.
struct VerticalMetrics {
  double ascent = 0;
  double descent = 0;
};
VerticalMetrics FontMetrics(double size);

class Document {
 public:
  /// A document whose first page is open for drawing. Throws PaperError
  /// when the font is not installed.
  explicit Document(PageSize size);
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  PageSize Size() const { return size_; }

  /// Ends the page being drawn and opens the next.
  void NewPage();
  /// Pages so far, the open one included.
  int PageCount() const { return pages_; }
  /// The title a viewer shows for the document.
  void SetTitle(const std::string& title);

  /// UTF-8 text starting at `baselineLeft` (the left end of its baseline).
  /// Characters are laid out as the font's advances place them: for text
  /// that must keep to a column grid, see TextGrid.
  void Text(Point baselineLeft, std::string_view utf8, const TextStyle& style);
  /// The width `utf8` takes in `style`, in points.
  double TextWidth(std::string_view utf8, const TextStyle& style);

  void Line(Point from, Point to, double width, Color color = kBlack);
  /// Straight lines through the points in order; open.
  void Polyline(const std::vector<Point>& points, double width, Color color = kBlack);
  /// Many open lines in one stroke of one width and colour, dashed when
  /// `dashes` holds lengths (on, off, ...) in points: a map of many areas
  /// draws in a few operations rather than thousands.
  void Polylines(const std::vector<std::vector<Point>>& lines, double width, Color color,
                 const std::vector<double>& dashes = {});
  /// Square dots `size` points across centred on the points, in one
  /// operation.
  void Dots(const std::vector<Point>& centres, double size, Color color);
  /// Many closed outlines filled with `fill` and stroked (`width` 0: not
  /// stroked) in one operation, each path written once.
  void Polygons(const std::vector<std::vector<Point>>& outlines, double width, Color color, Color fill);
  /// A closed outline of `width` (none when 0), filled with `fill` if given.
  void Polygon(const std::vector<Point>& points, double width, Color color = kBlack,
               std::optional<Color> fill = std::nullopt);
  void Circle(Point centre, double radius, double width, Color color = kBlack,
              std::optional<Color> fill = std::nullopt);

  /// Ends the last page and returns the whole PDF. Nothing may be drawn
  /// afterwards. Throws PaperError when cairo could not write it.
  std::string Finish();

 private:
  struct Cairo;
  void Stroke(double width, Color color, std::optional<Color> fill);

  PageSize size_;
  int pages_ = 1;
  std::string bytes_;
  std::unique_ptr<Cairo> cairo_;
};

}  // namespace qelvor::paper
