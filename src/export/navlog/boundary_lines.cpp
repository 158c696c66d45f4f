#include "export/navlog/boundary_lines.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "export/export_error.h"
#include "export/navlog/text_lines.h"
#include "platform/files/bounded_file.h"

namespace qelvor::exporting {
namespace {

// The shipped file is under 200 KB; a map many times as fine still fits.
constexpr std::size_t kMaxBoundaryBytes = 8u << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::vector<BoundaryLine> ParseBoundaryLines(std::string_view text) {
  std::vector<BoundaryLine> lines;
  int lineNumber = 0;
  bool whole = false;
  while (!text.empty()) {
    std::string_view line = TakeLine(text);
    ++lineNumber;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.starts_with("#") || line.empty()) continue;
    if (whole) throw ExportError("boundary line " + std::to_string(lineNumber) + " comes after the END line");
    if (line.starts_with("END ")) {
      const std::optional<std::size_t> count = EndLineCount(line, "lines");
      if (count != lines.size())
        throw ExportError("boundary line " + std::to_string(lineNumber) + ": the END line counts other lines than the " +
                          std::to_string(lines.size()) + " the file holds");
      whole = true;
      continue;
    }
    std::vector<double> numbers;
    const char* p = line.data();
    const char* const stop = line.data() + line.size();
    for (;;) {
      while (p < stop && IsBlank(*p)) ++p;
      if (p == stop) break;
      double value = 0;
      const auto [next, ec] = std::from_chars(p, stop, value);
      if (ec != std::errc{} || (next < stop && !IsBlank(*next)) || !std::isfinite(value))
        throw ExportError("boundary line " + std::to_string(lineNumber) + " holds a text that is no number");
      numbers.push_back(value);
      p = next;
    }
    if (numbers.empty()) continue;
    if (numbers.size() % 2 != 0)
      throw ExportError("boundary line " + std::to_string(lineNumber) + " ends half-way through a point");
    BoundaryLine points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i + 1], numbers[i]});
    lines.push_back(std::move(points));
  }
  if (lines.empty()) throw ExportError("it holds no boundary line");
  if (!whole) throw ExportError("the file is cut short: it does not end with its END line");
  return lines;
}

std::vector<BoundaryLine> ReadBoundaryLines(const std::string& hostPath) {
  const BoundedRead read = ReadRegularHostFile(hostPath, kMaxBoundaryBytes);
  if (!read.Ok())
    throw ExportError("state boundaries " + hostPath + ": " +
                      BoundedReadProblem(read, kMaxBoundaryBytes) + " (set QELVOR_MAP to the file)");
  try {
    return ParseBoundaryLines(read.bytes);
  } catch (const ExportError& e) {
    throw ExportError("state boundaries " + hostPath + ": " + e.what());
  }
}

}  // namespace qelvor::exporting
