#include "paper/pdf_document.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "paper/page_size.h"
#include "paper/text_grid.h"
#include "platform/scratch_dir.h"
#include "support/program_run.h"

namespace qelvor::paper {
namespace {

using platform_testing::ScratchDir;

using testing::CommandOutput;

std::string SavedPdf(const ScratchDir& dir, const std::string& bytes) {
  const std::string path = dir / "page.pdf";
  testing::WriteHostFile(path, bytes);
  return path;
}

TEST(PageSizeTest, NamesAndSizesInPoints) {
  struct Case {
    const char* name;
    bool known;
    double width;
    double height;
  };
  const Case cases[] = {
      {"letter", true, 612, 792},  // 8.5 x 11 in
      {"LETTER", true, 612, 792},
      {"a4", true, 595.28, 841.89},  // 210 x 297 mm
      {"A4", true, 595.28, 841.89},
      {"legal", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto size = PageSizeNamed(c.name);
    ASSERT_EQ(size.has_value(), c.known);
    if (!c.known) continue;
    EXPECT_NEAR(size->width, c.width, 0.01);
    EXPECT_NEAR(size->height, c.height, 0.01);
  }
}

TEST(FontTest, SizeForPitchGivesThatAdvance) {
  // 10 characters per inch: 7.2 points a character.
  for (const double pitch : {7.2, 14.4, 6.0}) {
    EXPECT_NEAR(CharacterAdvance(SizeForPitch(pitch)), pitch, 1e-9);
  }
  // The font's own proportion: an advance of 1233 of 2048 units an em.
  EXPECT_NEAR(CharacterAdvance(1000), 1233.0 / 2048 * 1000, 0.5);
  const VerticalMetrics metrics = FontMetrics(12);
  EXPECT_GT(metrics.ascent, 8);
  EXPECT_GT(metrics.descent, 1);
}

TEST(TextGridTest, CellsAndCentring) {
  const TextGrid grid = TextGrid::Centred(kA4, 80, 66, 7.2, 12);
  // 576 x 792 points of grid on 595.28 x 841.89.
  EXPECT_NEAR(grid.CellCorner(0, 0).x, (kA4.width - 576) / 2, 1e-9);
  EXPECT_NEAR(grid.CellCorner(0, 0).y, (kA4.height - 792) / 2, 1e-9);
  EXPECT_NEAR(grid.CellCorner(79, 65).x - grid.CellCorner(0, 0).x, 79 * 7.2, 1e-9);
  EXPECT_NEAR(grid.CellCorner(79, 65).y - grid.CellCorner(0, 0).y, 65 * 12, 1e-9);
  const TextGrid letter = TextGrid::Centred(kLetter, 80, 66, 7.2, 12);
  EXPECT_NEAR(letter.CellCorner(0, 0).x, 18, 1e-9);
  EXPECT_NEAR(letter.CellCorner(0, 0).y, 0, 1e-9);
  // The baseline lies inside the row, with the same overhang above and below.
  const VerticalMetrics metrics = FontMetrics(letter.FontSize());
  const double above = metrics.ascent - (letter.Baseline(0, 3).y - letter.CellCorner(0, 3).y);
  const double below = letter.Baseline(0, 3).y + metrics.descent - letter.CellCorner(0, 4).y;
  EXPECT_NEAR(above, below, 1e-9);
  // Put answers the column after the text: three characters, two columns each.
  Document document(kLetter);
  EXPECT_EQ(letter.Put(document, 5, 0, "A\xC3\xA9Z", {false, 2, kBlack}), 11);
}

TEST(DocumentTest, PagesTextAndEmbeddedFont) {
  ScratchDir dir;
  Document document(kLetter);
  document.SetTitle("Grid test");
  const TextGrid grid = TextGrid::Centred(kLetter, 80, 66, 7.2, 12);
  grid.Put(document, 0, 0, "FIRST PAGE");
  grid.Put(document, 0, 2, "          COLUMN TEN", {true, 1, kBlack});
  document.Line({18, 100}, {594, 100}, 0.5);
  document.Polyline({{20, 200}, {60, 220}, {100, 200}}, 1, {1, 0, 0});
  document.Polygon({{200, 200}, {220, 240}, {180, 240}}, 0.5, kBlack, Color{0, 0, 1});
  document.Circle({300, 300}, 10, 1);
  document.NewPage();
  grid.Put(document, 0, 0, "SECOND PAGE");
  EXPECT_EQ(document.PageCount(), 2);
  const std::string bytes = document.Finish();
  ASSERT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_THROW(document.Finish(), PaperError);

  const std::string path = SavedPdf(dir, bytes);
  const std::string info = CommandOutput("pdfinfo '" + path + "'");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  EXPECT_NE(info.find("Grid test"), std::string::npos) << info;
  const std::string fonts = CommandOutput("pdffonts '" + path + "'");
  EXPECT_NE(fonts.find("DejaVuSansMono "), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("DejaVuSansMono-Bold"), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" no  "), std::string::npos) << "a font not embedded:\n" << fonts;
  const std::string text = CommandOutput("pdftotext -layout -f 1 -l 1 '" + path + "' -");
  EXPECT_EQ(text.substr(0, text.find('\f')), "FIRST PAGE\n\n          COLUMN TEN\n") << text;
}

// Page 1 of `pdf` rendered in grey at 72 dpi, one pixel a point: the
// darkness of the pixel at (x, y) points, 0 white to 255 black.
class RenderedPage {
 public:
  RenderedPage(const ScratchDir& dir, const std::string& pdf) {
    const std::string command = "pdftoppm -gray -r 72 -f 1 -singlefile '" + pdf + "' '" +
                                (dir / "page") + "'";
    if (std::system(command.c_str()) != 0) return;
    pixels_ = testing::ReadHostFile(dir / "page.pgm");
    // "P5", width, height, maximum, one blank, then a byte a pixel.
    std::istringstream header(pixels_);
    std::string magic;
    int maximum = 0;
    header >> magic >> width_ >> height_ >> maximum;
    start_ = static_cast<std::size_t>(header.tellg()) + 1;
    if (magic != "P5" || maximum != 255) width_ = height_ = 0;
  }
  bool Rendered() const { return width_ > 0 && pixels_.size() >= start_ + Area(); }
  int Darkness(int x, int y) const {
    const auto at = start_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(x);
    return 255 - static_cast<unsigned char>(pixels_[at]);
  }

 private:
  std::size_t Area() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
  std::string pixels_;
  int width_ = 0;
  int height_ = 0;
  std::size_t start_ = 0;
};

// Lines are drawn through every point from the first: a leg or boundary
// that starts at its second point, or an outline left open, shows here.
TEST(DocumentTest, PolylinesAndPolygonsThroughEveryPoint) {
  ScratchDir dir;
  Document document(kLetter);
  document.Polyline({{100, 100}, {300, 100}, {300, 300}}, 4);
  document.Polygon({{100, 400}, {300, 400}, {100, 600}}, 4);
  const RenderedPage page(dir, SavedPdf(dir, document.Finish()));
  ASSERT_TRUE(page.Rendered());
  const struct {
    const char* what;
    int x, y;
    bool inked;
  } kSamples[] = {
      {"polyline, first segment near its start", 110, 100, true},
      {"polyline, first segment", 200, 100, true},
      {"polyline, second segment", 300, 200, true},
      {"polyline, not closed", 200, 200, false},
      {"polyline, nothing before the start", 90, 100, false},
      {"polygon, first edge", 200, 400, true},
      {"polygon, second edge", 200, 500, true},
      {"polygon, closing edge", 100, 500, true},
      {"polygon, not filled", 150, 450, false},
  };
  for (const auto& s : kSamples) {
    if (s.inked)
      EXPECT_GT(page.Darkness(s.x, s.y), 200) << s.what;
    else
      EXPECT_LT(page.Darkness(s.x, s.y), 30) << s.what;
  }
}

// Left and right edge of each word on page 1 as the text extractor finds
// it, in points, in the order of the page.
std::vector<std::pair<double, double>> WordEdges(const std::string& pdf) {
  const std::string boxes = CommandOutput("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -");
  std::vector<std::pair<double, double>> edges;
  for (std::size_t at = boxes.find("<word "); at != std::string::npos;
       at = boxes.find("<word ", at + 1)) {
    const double left = std::stod(boxes.substr(boxes.find("xMin=\"", at) + 6));
    const double right = std::stod(boxes.substr(boxes.find("xMax=\"", at) + 6));
    edges.emplace_back(left, right);
  }
  return edges;
}

TEST(TextGridTest, WordsOnTheirColumnsAndDoubleWidthTwiceAsWide) {
  ScratchDir dir;
  Document document(kLetter);
  const TextGrid grid({18, 0}, 7.2, 12);
  grid.Put(document, 0, 1, "FLIGHT LOG");
  grid.Put(document, 28, 2, "FLIGHT", {true, 2, kBlack});
  grid.Put(document, 74, 3, "\u2554\u2550\u2557MMM");  // to the 80th column
  const auto edges = WordEdges(SavedPdf(dir, document.Finish()));
  ASSERT_EQ(edges.size(), 4u);
  const std::pair<double, double> expected[] = {
      {18, 18 + 6 * 7.2},                          // FLIGHT, 6 columns
      {18 + 7 * 7.2, 18 + 10 * 7.2},               // LOG after one blank
      {18 + 28 * 7.2, 18 + 28 * 7.2 + 12 * 7.2},   // wide FLIGHT: 12 columns
      {18 + 74 * 7.2, 18 + 80 * 7.2},              // ends at the grid's right edge
  };
  for (std::size_t i = 0; i < edges.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(edges[i].first, expected[i].first, 0.01);
    EXPECT_NEAR(edges[i].second, expected[i].second, 0.01);
  }
}

}  // namespace
}  // namespace qelvor::paper
