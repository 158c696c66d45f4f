#include "print/print_pages.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/scratch_dir.h"
#include "support/program_run.h"

namespace qelvor::print {
namespace {

using platform_testing::ScratchDir;
using testing::CommandOutput;

TEST(PrintPagesTest, TheWholeGridIsInsideThePrintableArea) {
  // The corners of the grid: line 1 and line 66, columns 1 and 80, in box
  // characters that fill their cells.
  PrintedPage page;
  page.lines.resize(kLinesPerPage);
  const std::string bar = "\u2588" + std::string(78, ' ') + "\u2588";
  page.lines.front() = {{0, bar, false, false}};
  page.lines.back() = {{0, bar, false, false}};
  constexpr double kQuarterInch = 18;
  for (const auto& [name, paper] : {std::pair{"letter", paper::kLetter}, {"a4", paper::kA4}}) {
    SCOPED_TRACE(name);
    ScratchDir dir;
    PrintedPdf pdf(paper, "Qelvor report");
    pdf.Add(page);
    testing::WriteHostFile(dir / "page.pdf", pdf.Finish());
    // Each glyph's box as the reader sees it: the font's full height, so
    // more than the ink.
    const std::string boxes = CommandOutput("pdftotext -bbox '" + (dir / "page.pdf") + "' -");
    const std::regex word(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re");
    int words = 0;
    for (std::sregex_iterator it(boxes.begin(), boxes.end(), word), end; it != end; ++it, ++words) {
      EXPECT_GE(std::stod((*it)[1]), kQuarterInch) << it->str();
      EXPECT_GE(std::stod((*it)[2]), kQuarterInch) << it->str();
      EXPECT_LE(std::stod((*it)[3]), paper.width - kQuarterInch) << it->str();
      EXPECT_LE(std::stod((*it)[4]), paper.height - kQuarterInch) << it->str();
    }
    EXPECT_EQ(words, 4) << boxes;
  }
}

}  // namespace
}  // namespace qelvor::print
