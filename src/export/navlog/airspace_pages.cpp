#include "export/navlog/airspace_pages.h"

#include <vector>

#include "export/navlog/text_lines.h"
#include "paper/page_size.h"

namespace qelvor::exporting {

void DrawAirspaceList(paper::Document& document, const AirspaceList& list, const std::string& route) {
  using paper::TextStyle;
  constexpr double kMargin = 36, kSize = 8.5, kLine = 11;
  const double width = paper::kLetter.width - 2 * kMargin;
  const double bottom = paper::kLetter.height - kMargin;
  const std::size_t chars = static_cast<std::size_t>(width / paper::CharacterAdvance(kSize));
  const TextStyle plain{kSize}, bold{kSize, true};
  double y = 0;
  auto newPage = [&] {
    document.NewPage();
    document.Text({kMargin, kMargin + 12}, "AIRSPACE ALONG THE ROUTE   " + route, TextStyle{12, true});
    y = kMargin + 28;
  };
  // A line indented by `indent` characters, on a new page when this one is full.
  auto line = [&](std::size_t indent, const std::string& text, const TextStyle& style) {
    if (y + kLine > bottom) newPage();
    document.Text({kMargin + static_cast<double>(indent) * paper::CharacterAdvance(kSize), y}, text, style);
    y += kLine;
  };
  newPage();
  for (const std::string& text : WrappedWords(list.header, chars)) line(0, text, bold);
  y += 4;
  for (std::size_t i = 0; i < list.legs.size(); ++i) {
    const LegAirspace& leg = list.legs[i];
    if (y + 3 * kLine > bottom) newPage();  // a leg's title not alone at the foot of a page
    y += 4;
    line(0, "LEG " + std::to_string(i + 1) + "  " + leg.from + " - " + leg.to, TextStyle{9.5, true});
    if (leg.entries.empty()) line(2, "None of these kinds of airspace on this leg.", plain);
    for (const AirspaceEntry& entry : leg.entries) {
      for (const std::string& text : WrappedWords(entry.kind + "  " + entry.name + ": " + entry.asks, chars - 2))
        line(2, text, bold);
      for (const AirspaceShelf& shelf : entry.shelves) {
        // The altitude in a column of its own beside the limits.
        constexpr std::size_t kAltitudeColumn = 36;
        const std::vector<std::string> parts = WrappedWords(shelf.altitude, chars - kAltitudeColumn);
        if (y + kLine > bottom) newPage();
        if (!parts.empty())
          document.Text({kMargin + kAltitudeColumn * paper::CharacterAdvance(kSize), y}, parts[0], plain);
        line(6, shelf.limits, plain);
        for (std::size_t k = 1; k < parts.size(); ++k) line(kAltitudeColumn, parts[k], plain);
      }
      if (!entry.schedule.empty())
        for (const std::string& part : WrappedWords("Schedule: " + entry.schedule, chars - 6)) line(6, part, plain);
    }
  }
}

}  // namespace qelvor::exporting
