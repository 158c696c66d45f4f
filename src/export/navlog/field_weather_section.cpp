#include "export/navlog/field_weather_section.h"

#include <string>

namespace qelvor::exporting {
namespace {

constexpr double kTextSize = 7.5;
constexpr double kTitleSize = 8.5;
constexpr double kLine = 9.5;
constexpr double kTitleBand = 13;
constexpr double kInset = 6;
constexpr double kIndent = 12;
constexpr double kGap = 6;
constexpr double kPageTop = 36;  // the page's margin
constexpr paper::Color kRed{0.8, 0, 0};

// The text cut at blanks into pieces of at most `chars` characters (a
// word longer than that is cut where it must be).
std::vector<std::string> Wrapped(const std::string& text, std::size_t chars) {
  std::vector<std::string> pieces;
  std::string rest = text;
  while (rest.size() > chars) {
    std::size_t cut = rest.rfind(' ', chars);
    if (cut == std::string::npos || cut == 0) cut = chars;
    pieces.push_back(rest.substr(0, cut));
    rest = rest.substr(cut);
    while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  }
  if (!rest.empty() || pieces.empty()) pieces.push_back(rest);
  return pieces;
}

struct Laid {
  std::string text;
  const WeatherLine* line;
  bool continued;
};

std::vector<Laid> Layout(const FieldWeather& section, double width) {
  const double advance = paper::CharacterAdvance(kTextSize);
  std::vector<Laid> laid;
  for (const WeatherLine& line : section.lines) {
    const double room = width - 2 * kInset - (line.indent ? kIndent : 0);
    const auto chars = static_cast<std::size_t>(room / advance);
    bool first = true;
    for (const std::string& piece : Wrapped(line.text, chars > 20 ? chars - 2 : 20)) {
      laid.push_back({piece, &line, !first});
      first = false;
    }
  }
  return laid;
}

}  // namespace

double DrawFieldWeather(paper::Document& doc, const std::vector<FieldWeather>& sections, double top,
                        double left, double width, double pageBottom, const std::string& pageTitle) {
  double y = top;
  for (const FieldWeather& section : sections) {
    const std::vector<Laid> laid = Layout(section, width);
    const double height = kTitleBand + kLine * static_cast<double>(laid.size()) + 4;
    if (y + kGap + height > pageBottom) {
      doc.NewPage();
      doc.Text({left, kPageTop + 10}, pageTitle, paper::TextStyle{9, true});
      y = kPageTop + 14;
    }
    const double boxTop = y + kGap;
    doc.Polygon({{left, boxTop}, {left + width, boxTop}, {left + width, boxTop + height}, {left, boxTop + height}},
                0.6);
    doc.Text({left + kInset, boxTop + 10}, section.title, paper::TextStyle{kTitleSize, true});
    double baseline = boxTop + kTitleBand + 7;
    for (const Laid& l : laid) {
      const double x = left + kInset + (l.line->indent ? kIndent : 0) + (l.continued ? kIndent / 2 : 0);
      doc.Text({x, baseline}, l.text,
               paper::TextStyle{kTextSize, l.line->bold, 1, l.line->warning ? kRed : paper::kBlack});
      baseline += kLine;
    }
    y = boxTop + height;
  }
  return y;
}

}  // namespace qelvor::exporting
