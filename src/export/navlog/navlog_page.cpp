#include "export/navlog/navlog_page.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <string>
#include <vector>

#include "export/navlog/field_weather_section.h"
#include "export/navlog/navlog_map.h"
#include "export/navlog/text_lines.h"
#include "export/export_error.h"
#include "paper/page_size.h"
#include "paper/pdf_document.h"

namespace qelvor::exporting {
namespace {

using paper::Color;
using paper::Document;
using paper::Point;
using paper::TextStyle;

constexpr double kMargin = 36;
constexpr double kTableSize = 9;  // every figure of the table at 9 pt or more
constexpr double kCellPad = 2.5;      // each side of a cell's text, when the width allows
constexpr double kLeastCellPad = 1.25;
constexpr double kHeadRow = 24;     // two lines of column names
constexpr double kLegRow = 20;      // room for a pencil
constexpr double kTwoLineRow = 24;  // a VOR's kind or an ATIS under the first line
constexpr double kLineGap = 1;      // between the two lines of a cell
constexpr double kPilotChars = 4;   // the least a pilot's column holds ("1:23")
constexpr double kSmallestMap = 250;
constexpr Color kRed{0.8, 0, 0};
constexpr Color kShade{0.92, 0.92, 0.92};

// The header, from its top: the title's baseline, then one line after
// another at kHeaderLine apart, the warning and the data cycles in small
// type, and the space left under them.
constexpr double kTitleBaseline = 14;
constexpr double kFirstInfoBaseline = 30;
constexpr double kHeaderLine = 12;
constexpr double kSmallLine = 11;
constexpr double kHeaderBottom = 5;

// Gaps between the parts of the page.
constexpr double kBelowHeader = 10;
constexpr double kBelowTable = 12;
constexpr double kBelowNotes = 6;
constexpr double kAboveMap = 14;
constexpr double kMapNoteRoom = 12;

// The fuel block: its title's band, the padding under the last line, its
// share of the width (the legend takes the rest), the inset of its texts,
// one line's height and the red banner's.
constexpr double kFuelTitleBand = 18;
constexpr double kFuelBottomPad = 6;
constexpr double kFuelBlockShare = 0.62;
constexpr double kFuelInset = 8;
constexpr double kFuelLine = 12;
constexpr double kFuelTitleBaseline = 13;
constexpr double kFuelLineBaseline = 9;  // within its line
constexpr double kBannerHeight = 24;
constexpr double kBannerBaseline = 16;
constexpr double kLegendGap = 12;

// The airport boxes: the title's band, one line's height, the baseline
// within it, the inset of the texts and the padding under the last line.
constexpr double kBoxTitleBand = 14;
constexpr double kBoxTitleBaseline = 10;
constexpr double kBoxLine = 9.5;
constexpr double kBoxLineBaseline = 7;
constexpr double kBoxInset = 5;
constexpr double kBoxBottomPad = 3;

struct Column {
  const char* name;
  const char* unit;
  bool right;
  bool windOnly;                 // shown only when the legs are flown in a wind
  std::string NavlogRow::*cell;  // nullptr: a pilot's column
};

const std::vector<Column>& AllColumns() {
  static const std::vector<Column> columns = {
      {"FROM", "", false, false, &NavlogRow::from},
      {"TO", "", false, false, &NavlogRow::to},
      {"FREQ", "", false, false, &NavlogRow::frequency},
      {"ALT", "FT", true, true, &NavlogRow::altitude},
      {"WIND", "", true, true, &NavlogRow::wind},
      {"TC", "", true, false, &NavlogRow::tc},
      {"MC", "", true, false, &NavlogRow::mc},
      {"TH", "", true, true, &NavlogRow::th},
      {"MH", "", true, true, &NavlogRow::mh},
      {"DIST", "NM", true, false, &NavlogRow::distance},
      {"REM", "NM", true, false, &NavlogRow::remaining},
      {"GS", "KT", true, true, &NavlogRow::groundSpeed},
      {"ETE", "MIN", true, false, &NavlogRow::ete},
      {"FUEL", "GAL", true, false, &NavlogRow::fuel},
      {"LEFT", "GAL", true, false, &NavlogRow::fuelLeft},
      {"ATE", "", false, false, nullptr},
      {"ATA", "", false, false, nullptr},
      {"ACT", "FUEL", false, false, nullptr},
  };
  return columns;
}

constexpr std::size_t kPilotColumns = 3;
constexpr std::size_t kTotalsSpan = 3;  // the totals label over FROM, TO, FREQ

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

double LineHeight(double size) {
  const paper::VerticalMetrics m = paper::FontMetrics(size);
  return m.ascent + m.descent + kLineGap;
}

// Text set within a cell: left or right against its padding. Every cell of
// a row starts on one baseline, so that the row reads as one line; a
// second line goes under the first.
void CellText(Document& doc, double left, double width, double firstBaseline,
              const std::string& text, bool right, const TextStyle& style, double pad) {
  double baseline = firstBaseline;
  for (const std::string& line : Lines(text)) {
    if (!line.empty()) {
      const double x = right ? left + width - pad - doc.TextWidth(line, style) : left + pad;
      doc.Text({x, baseline}, line, style);
    }
    baseline += LineHeight(style.size);
  }
}

// The first baseline of a row of `lines` lines set in the middle of `height`.
double FirstBaseline(double top, double height, int lines, double size) {
  const paper::VerticalMetrics m = paper::FontMetrics(size);
  const double block = lines * LineHeight(size) - kLineGap;
  return top + (height - block) / 2 + m.ascent;
}

class Page {
 public:
  Page(const Navlog& navlog, const std::vector<BoundaryLine>& boundaries, const NavlogAirspace* airspace)
      : navlog_(navlog), boundaries_(boundaries), airspace_(airspace), doc_(paper::kLetter) {
    for (const Column& c : AllColumns())
      if (!c.windOnly || navlog_.hasWind) columns_.push_back(c);
  }

  std::string Draw() {
    doc_.SetTitle("Navigation log " + navlog_.route);
    double y = Header(kMargin);
    y = Table(y + kBelowHeader);
    y = TableNotes(y);
    y = AirportBoxes(y + kBelowNotes);
    // Further sections of the log go here, between the table and the fuel.
    y = FuelBlock(y + kBelowNotes);
    const double bottom = paper::kLetter.height - kMargin - kMapNoteRoom;
    y = DrawFieldWeather(doc_, navlog_.fieldWeather, y, kMargin, Width(), bottom,
                         "NAVIGATION LOG   " + navlog_.route + "   (weather)");
    if (bottom - (y + kAboveMap) < kSmallestMap) {
      doc_.NewPage();
      doc_.Text({kMargin, kMargin + 10}, "NAVIGATION LOG   " + navlog_.route + "   (map)",
                TextStyle{9, true});
      y = kMargin + 4;
    }
    const PageRect map{kMargin, y + kAboveMap, Width(), bottom - (y + kAboveMap)};
    DrawRouteMap(doc_, navlog_, boundaries_, map, airspace_);
    MapNote(map);
    AirspaceSection();
    return doc_.Finish();
  }

 private:
  static double Width() { return paper::kLetter.width - 2 * kMargin; }

  double Header(double top) {
    // Ten waypoints of long identifiers still fit across the page.
    const std::string heading = "NAVIGATION LOG   " + navlog_.route;
    TextStyle title{14, true};
    const double wide = doc_.TextWidth(heading, title);
    if (wide > Width()) title.size *= Width() / wide;
    doc_.Text({kMargin, top + kTitleBaseline}, heading, title);
    const TextStyle info{9};
    std::string line = "Log " + navlog_.logName;
    if (!navlog_.madeOn.empty()) line += ", saved " + navlog_.madeOn;
    line += "     " + navlog_.speeds;
    double y = top + kFirstInfoBaseline;
    doc_.Text({kMargin, y}, line, info);
    const auto chars = static_cast<std::size_t>(Width() / paper::CharacterAdvance(info.size));
    for (const std::string& wind : Lines(navlog_.windLine))
      for (const std::string& part : WrappedWords(wind, chars)) {
        y += kHeaderLine;
        doc_.Text({kMargin, y}, part, info);
      }
    y += kHeaderLine + 2;
    doc_.Text({kMargin, y}, "WARNING - Verify all data and courses with current aviation publications",
              TextStyle{8, true});
    // The data's cycles, and what of them has expired, wrap to the width.
    const TextStyle small{8};
    const auto smallChars = static_cast<std::size_t>(Width() / paper::CharacterAdvance(small.size));
    for (const std::string& part : WrappedWords(navlog_.cycles, smallChars)) {
      y += kSmallLine;
      doc_.Text({kMargin, y}, part, small);
    }
    return y + kHeaderBottom;
  }

  // Each column as wide as its widest text; the padding narrows where the
  // texts need the room, and the pilot's columns share what is left.
  std::vector<double> ColumnLefts(double* right) {
    const double advance = paper::CharacterAdvance(kTableSize);
    std::vector<const NavlogRow*> rows = {&navlog_.totals};
    if (navlog_.climb) rows.push_back(&*navlog_.climb);
    for (const NavlogRow& r : navlog_.rows) rows.push_back(&r);
    std::vector<double> widths;
    double texts = 0;
    for (const Column& c : columns_) {
      std::size_t chars = std::max(std::string(c.name).size(), std::string(c.unit).size());
      if (c.cell)
        for (const NavlogRow* r : rows)
          for (const std::string& line : Lines(r->*c.cell)) chars = std::max(chars, line.size());
      else
        chars = std::max<std::size_t>(chars, kPilotChars);
      widths.push_back(static_cast<double>(chars) * advance);
      texts += widths.back();
    }
    const double pads = 2.0 * static_cast<double>(columns_.size());
    cellPad_ = std::min(kCellPad, (Width() - texts) / pads);
    if (cellPad_ < kLeastCellPad) throw ExportError("the navigation log's table is wider than the page");
    std::vector<double> lefts;
    double x = kMargin;
    for (double w : widths) {
      lefts.push_back(x);
      x += w + 2 * cellPad_;
    }
    const double spare = std::max(0.0, (kMargin + Width() - x) / kPilotColumns);
    for (std::size_t i = columns_.size() - kPilotColumns, k = 0; i < columns_.size(); ++i, ++k)
      lefts[i] += spare * static_cast<double>(k);
    *right = kMargin + Width();
    return lefts;
  }

  void Row(const std::vector<double>& lefts, double right, double top, double height,
           const NavlogRow& row, const TextStyle& style, std::size_t firstColumn = 0) {
    int lines = 1;
    for (const Column& c : columns_)
      if (c.cell) lines = std::max(lines, static_cast<int>(Lines(row.*c.cell).size()));
    const double baseline = FirstBaseline(top, height, lines, style.size);
    for (std::size_t i = firstColumn; i < columns_.size(); ++i) {
      if (!columns_[i].cell) continue;
      const double width = (i + 1 < columns_.size() ? lefts[i + 1] : right) - lefts[i];
      CellText(doc_, lefts[i], width, baseline, row.*columns_[i].cell, columns_[i].right, style, cellPad_);
    }
  }

  double RowHeight() const {
    std::vector<const NavlogRow*> rows;
    if (navlog_.climb) rows.push_back(&*navlog_.climb);
    for (const NavlogRow& r : navlog_.rows) rows.push_back(&r);
    for (const NavlogRow* r : rows)
      for (const Column& c : columns_)
        if (c.cell && (r->*c.cell).find('\n') != std::string::npos) return kTwoLineRow;
    return kLegRow;
  }

  double Table(double top) {
    double right = 0;
    const std::vector<double> lefts = ColumnLefts(&right);
    const std::size_t firstPilot = columns_.size() - kPilotColumns;
    const double rowHeight = RowHeight();
    const std::size_t bodyRows = navlog_.rows.size() + (navlog_.climb ? 1 : 0);
    const double totalsTop = top + kHeadRow + rowHeight * static_cast<double>(bodyRows);
    const double bottom = totalsTop + kLegRow;

    doc_.Polygon({{kMargin, top}, {right, top}, {right, top + kHeadRow}, {kMargin, top + kHeadRow}},
                 0, paper::kBlack, kShade);
    const TextStyle head{kTableSize, true};
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const double width = (i + 1 < columns_.size() ? lefts[i + 1] : right) - lefts[i];
      CellText(doc_, lefts[i], width, FirstBaseline(top + 1, kHeadRow / 2, 1, kTableSize),
               columns_[i].name, columns_[i].right, head, cellPad_);
      CellText(doc_, lefts[i], width, FirstBaseline(top + kHeadRow / 2 - 1, kHeadRow / 2, 1, kTableSize),
               columns_[i].unit, columns_[i].right, TextStyle{kTableSize}, cellPad_);
    }

    const TextStyle cells{kTableSize};
    std::vector<double> rules = {top, top + kHeadRow};
    double y = top + kHeadRow;
    if (navlog_.climb) {
      Row(lefts, right, y, rowHeight, *navlog_.climb, cells);
      y += rowHeight;
      rules.push_back(y);
    }
    for (const NavlogRow& row : navlog_.rows) {
      Row(lefts, right, y, rowHeight, row, cells);
      y += rowHeight;
      rules.push_back(y);
    }
    const TextStyle bold{kTableSize, true};
    CellText(doc_, lefts[0], lefts[kTotalsSpan] - lefts[0],
             FirstBaseline(totalsTop, kLegRow, 1, kTableSize), "TOTALS", false, bold, cellPad_);
    Row(lefts, right, totalsTop, kLegRow, navlog_.totals, bold, kTotalsSpan);
    rules.push_back(bottom);

    // Rules: every row, every column; the pilot's columns heavier.
    for (double ry : rules)
      doc_.Line({kMargin, ry}, {right, ry}, ry == top || ry == bottom || ry == totalsTop ? 1.0 : 0.4);
    for (std::size_t i = 0; i <= columns_.size(); ++i) {
      const double x = i < columns_.size() ? lefts[i] : right;
      const bool heavy = i == 0 || i == firstPilot || i == columns_.size();
      const bool spans = i > 0 && i < kTotalsSpan;
      doc_.Line({x, top}, {x, spans ? totalsTop : bottom}, heavy ? 1.0 : 0.4);
    }
    return bottom;
  }

  // Under the table: where each leg's wind comes from, in as many lines
  // as the legs take.
  double TableNotes(double top) {
    if (navlog_.windNote.empty()) return top;
    const TextStyle style{8};
    const auto chars = static_cast<std::size_t>(Width() / paper::CharacterAdvance(style.size));
    double y = top;
    for (const std::string& line : WrappedWords(navlog_.windNote, chars)) {
      y += y == top ? kBelowTable : kSmallLine - 1;
      doc_.Text({kMargin, y}, line, style);
    }
    return y;
  }

  // The departure, the destination and the alternate side by side, each
  // a third of the width, as tall as the fullest.
  double AirportBoxes(double top) {
    if (navlog_.airports.empty()) return top - kBelowNotes;
    const TextStyle title{8, true}, style{7.5};
    const double gap = 8, width = (Width() - 2 * gap) / 3;
    const auto chars = static_cast<std::size_t>((width - 2 * kBoxInset) / paper::CharacterAdvance(style.size));
    std::vector<std::vector<std::string>> texts;
    std::size_t most = 0;
    for (const AirportBox& box : navlog_.airports) {
      std::vector<std::string> lines;
      for (const std::string& line : box.lines)
        for (const std::string& part : WrappedWords(line, chars)) lines.push_back(part);
      most = std::max(most, lines.size());
      texts.push_back(std::move(lines));
    }
    const double height = kBoxTitleBand + kBoxLine * static_cast<double>(most) + kBoxBottomPad;
    for (std::size_t i = 0; i < navlog_.airports.size(); ++i) {
      const double left = kMargin + static_cast<double>(i) * (width + gap);
      doc_.Polygon({{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}}, 0.8);
      doc_.Text({left + kBoxInset, top + kBoxTitleBaseline},
                navlog_.airports[i].role + "  " + navlog_.airports[i].title, title);
      double y = top + kBoxTitleBand;
      for (const std::string& line : texts[i]) {
        doc_.Text({left + kBoxInset, y + kBoxLineBaseline}, line, style);
        y += kBoxLine;
      }
    }
    return top + height;
  }

  double FuelBlock(double top) {
    const FuelPlan& f = navlog_.fuel;
    struct Entry {
      std::string label;
      std::string value;
      bool bold = false;
      bool warning = false;
    };
    char text[200];
    std::vector<Entry> entries;
    if (f.inWind) {
      entries.push_back({"Times and fuel at each leg's ground speed in the wind", ""});
    } else {
      std::snprintf(text, sizeof text, "The log's times and fuel at %g KT (%s)", f.speed,
                    f.speedIsGround ? "recalculated GS" : "true airspeed");
      entries.push_back({text, ""});
    }
    entries.push_back({"Trip fuel (the legs, without the climb)", Gallons(f.tripFuel) + " GAL"});
    std::snprintf(text, sizeof text, "Fuel flow (%s)",
                  f.flowDerived ? "worked out from the whole log" : "as given");
    entries.push_back({text, AsGiven(f.flow) + " GAL/H"});
    std::snprintf(text, sizeof text, "Climb allowance %g MIN (its own line in the table)", f.climbMinutes);
    entries.push_back({text, Gallons(f.climbFuel) + " GAL"});
    if (f.alternate) {
      std::snprintf(text, sizeof text, "Alternate %s: %g NM at %.0f KT, %s MIN", f.alternate->ident.c_str(),
                    f.alternate->distance, f.alternate->speed, Duration(f.alternate->minutes).c_str());
      entries.push_back({text, Gallons(f.alternate->fuel) + " GAL"});
    }
    entries.push_back({ReserveText(f), Gallons(f.reserveFuel) + " GAL"});
    if (!f.nightBecause.empty()) entries.push_back({"  " + f.nightBecause, ""});
    if (f.reserveBelowLegal) {
      std::snprintf(text, sizeof text, "  below the 14 CFR %s minimum (%g MIN)",
                    f.ifr ? "91.167" : "91.151", f.legalReserveMinutes);
      entries.push_back({text, "", true, true});
    }
    entries.push_back({"MINIMUM FUEL AT DEPARTURE", Gallons(f.minimumFuel) + " GAL", true});
    if (f.alternateMissing) entries.push_back({"  fuel to the alternate not included", "", true, true});
    if (f.usable) {
      entries.push_back({"Usable fuel aboard", AsGiven(*f.usable) + " GAL"});
      entries.push_back({"Margin over the minimum", Gallons(FloorTenth(*f.margin)) + " GAL", true});
    }

    const double bannerHeight = f.belowReserve || f.exhaustedOnLeg ? kBannerHeight : 0;
    const double height =
        kFuelTitleBand + kFuelLine * static_cast<double>(entries.size()) + bannerHeight + kFuelBottomPad;
    const double left = kMargin, width = Width() * kFuelBlockShare;
    const double valueRight = left + width - kFuelInset;
    doc_.Polygon({{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}},
                 1.0);
    doc_.Text({left + kFuelInset, top + kFuelTitleBaseline}, "FUEL", TextStyle{9, true});
    double y = top + kFuelTitleBand;
    if (bannerHeight > 0) {
      const TextStyle banner{15, true, 1, kRed};
      // Tanks dry before the end says more than a short reserve.
      const std::string warning = f.exhaustedOnLeg ? FuelExhaustedText(*f.exhaustedOnLeg) : "FUEL BELOW LEGAL RESERVE";
      doc_.Text({left + (width - doc_.TextWidth(warning, banner)) / 2, y + kBannerBaseline}, warning, banner);
      y += bannerHeight;
    }
    for (const Entry& e : entries) {
      const TextStyle style{8.5, e.bold, 1, e.warning ? kRed : paper::kBlack};
      doc_.Text({left + kFuelInset, y + kFuelLineBaseline}, e.label, style);
      if (!e.value.empty())
        doc_.Text({valueRight - doc_.TextWidth(e.value, style), y + kFuelLineBaseline}, e.value, style);
      y += kFuelLine;
    }
    Legend(left + width + kLegendGap, top, height);
    return top + height;
  }

  // Beside the fuel block: the map's symbols and how the columns are meant.
  void Legend(double left, double top, double height) {
    const double right = kMargin + Width();
    doc_.Polygon({{left, top}, {right, top}, {right, top + height}, {left, top + height}}, 0.6);
    const TextStyle style{7.5};
    double y = top + 14;
    doc_.Circle({left + 12, y - 2.5}, 4, 1.1, paper::kBlack, Color{1, 1, 1});
    doc_.Text({left + 22, y}, "airport", style);
    y += 13;
    std::vector<Point> hexagon;
    for (int i = 0; i < 6; ++i)
      hexagon.push_back({left + 12 + 5 * std::cos(i * std::numbers::pi / 3),
                         y - 2.5 + 5 * std::sin(i * std::numbers::pi / 3)});
    doc_.Polygon(hexagon, 1.1, paper::kBlack, Color{1, 1, 1});
    doc_.Text({left + 22, y}, "VOR", style);
    y += 12;
    // The lines of the map: the route as its legs are drawn, and the grey
    // of the state lines and coasts.
    doc_.Line({left + 5, y - 2.5}, {left + 19, y - 2.5}, 1.8);
    doc_.Text({left + 22, y}, "route", style);
    doc_.Line({left + 62, y - 2.5}, {left + 76, y - 2.5}, 0.4, Color{0.6, 0.6, 0.6});
    doc_.Text({left + 79, y}, "state line", style);
    y += 14;
    std::vector<const char*> lines = {"ETE in minutes, H:MM from", "an hour on; the climb has",
                                      "a line of its own.", "LEFT: usable fuel less the",
                                      "climb and the fuel to the", "end of the leg."};
    if (navlog_.hasWind)
      lines.insert(lines.end(), {"TH, MH, GS: the wind", "triangle at the TAS."});
    lines.push_back("ATE, ATA, ACT FUEL: as flown.");
    for (const char* line : lines) {
      if (y > top + height - 4) break;
      doc_.Text({left + 8, y}, line, style);
      y += 10;
    }
  }

  static std::string ReserveText(const FuelPlan& f) {
    char text[120];
    switch (f.rule) {
      case ReserveRule::DayVfr:
        return "Reserve 30 MIN, VFR by day (14 CFR 91.151)";
      case ReserveRule::NightVfr:
        return "Reserve 45 MIN, VFR at night (14 CFR 91.151)";
      case ReserveRule::Ifr:
        return "Reserve 45 MIN, IFR as PLAN.DAT says (14 CFR 91.167)";
      case ReserveRule::Given:
        break;
    }
    std::snprintf(text, sizeof text, "Reserve %g MIN, as given", f.reserveMinutes);
    return text;
  }

  void MapNote(const PageRect& map) {
    doc_.Text({map.left, map.top + map.height + 10},
              "Lambert conformal conic, standard parallels at the route's southern and northern "
              "latitudes. Great-circle legs.",
              TextStyle{6.5});
  }

  // The airspace along the route, on pages after the map.
  void AirspaceSection() {
    if (airspace_) DrawAirspaceList(doc_, airspace_->list, navlog_.route);
  }

  const Navlog& navlog_;
  const std::vector<BoundaryLine>& boundaries_;
  const NavlogAirspace* airspace_;
  Document doc_;
  std::vector<Column> columns_;  // those the page shows, in order
  double cellPad_ = kCellPad;
};

}  // namespace

std::string NavlogPdf(const Navlog& navlog, const std::vector<BoundaryLine>& boundaries,
                      const NavlogAirspace* airspace) {
  try {
    return Page(navlog, boundaries, airspace).Draw();
  } catch (const paper::PaperError& e) {
    throw ExportError(std::string("the navigation log could not be drawn: ") + e.what());
  }
}

}  // namespace qelvor::exporting
