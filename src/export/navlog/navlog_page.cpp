#include "export/navlog/navlog_page.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "export/navlog/navlog_map.h"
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
constexpr double kTableSize = 9;
constexpr double kCellPad = 3;
constexpr double kHeadRow = 24;  // two lines of column names
constexpr double kLegRow = 20;   // room for a pencil
constexpr double kFuelLine = 12;
constexpr double kSmallestMap = 250;
constexpr Color kRed{0.8, 0, 0};
constexpr Color kShade{0.92, 0.92, 0.92};

struct Column {
  const char* name;
  const char* unit;
  int chars;
  bool right;
  std::string NavlogRow::*cell;  // nullptr: a pilot's column
};

const std::vector<Column>& Columns() {
  static const std::vector<Column> columns = {
      {"FROM", "", 6, false, &NavlogRow::from},
      {"TO", "", 6, false, &NavlogRow::to},
      {"FREQ", "", 6, false, &NavlogRow::frequency},
      {"TC", "", 3, true, &NavlogRow::tc},
      {"MC", "", 3, true, &NavlogRow::mc},
      {"DIST", "NM", 5, true, &NavlogRow::distance},
      {"REM", "NM", 5, true, &NavlogRow::remaining},
      {"ETE", "MIN", 6, true, &NavlogRow::ete},
      {"FUEL", "GAL", 6, true, &NavlogRow::fuel},
      {"LEFT", "GAL", 6, true, &NavlogRow::fuelLeft},
      {"ATE", "", 6, false, nullptr},
      {"ATA", "", 6, false, nullptr},
      {"ACT", "FUEL", 6, false, nullptr},
  };
  return columns;
}

// Text set within a cell: left or right against its padding, the baseline
// in the middle of the row.
void CellText(Document& doc, double left, double width, double top, double height,
              const std::string& text, bool right, const TextStyle& style) {
  if (text.empty()) return;
  const paper::VerticalMetrics m = paper::FontMetrics(style.size);
  const double baseline = top + height / 2 + (m.ascent - m.descent) / 2;
  const double x = right ? left + width - kCellPad - doc.TextWidth(text, style) : left + kCellPad;
  doc.Text({x, baseline}, text, style);
}

class Page {
 public:
  Page(const Navlog& navlog, const std::vector<BoundaryLine>& boundaries, const NavlogAirspace* airspace)
      : navlog_(navlog), boundaries_(boundaries), airspace_(airspace), doc_(paper::kLetter) {}

  std::string Draw() {
    doc_.SetTitle("Navigation log " + navlog_.route);
    double y = Header(kMargin);
    y = Table(y + 10);
    y = FuelBlock(y + 14);
    const double bottom = paper::kLetter.height - kMargin - 12;
    if (bottom - (y + 14) < kSmallestMap) {
      doc_.NewPage();
      doc_.Text({kMargin, kMargin + 10}, "NAVIGATION LOG   " + navlog_.route + "   (map)",
                TextStyle{9, true});
      y = kMargin + 4;
    }
    const PageRect map{kMargin, y + 14, Width(), bottom - (y + 14)};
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
    doc_.Text({kMargin, top + 14}, heading, title);
    const TextStyle info{9};
    std::string line = "Log " + navlog_.logName;
    if (!navlog_.madeOn.empty()) line += ", saved " + navlog_.madeOn;
    line += "     TAS " + navlog_.trueAirspeed + " KT     GS " + navlog_.groundSpeed;
    doc_.Text({kMargin, top + 30}, line, info);
    const TextStyle warning{8, true};
    doc_.Text({kMargin, top + 44},
              "WARNING - Verify all data and courses with current aviation publications", warning);
    doc_.Text({kMargin, top + 55},
              std::string("Waypoint database: VOR data of the ") + kVorDataCycle + " cycle.", TextStyle{8});
    return top + 60;
  }

  std::vector<double> ColumnLefts(double* right) {
    const double advance = paper::CharacterAdvance(kTableSize);
    std::vector<double> lefts;
    double x = kMargin;
    for (const Column& c : Columns()) {
      lefts.push_back(x);
      x += c.chars * advance + 2 * kCellPad;
    }
    // What is left of the width goes to the pilot's columns.
    const double spare = (kMargin + Width() - x) / 3;
    for (std::size_t i = Columns().size() - 3, k = 1; i < Columns().size(); ++i, ++k)
      lefts[i] += spare * static_cast<double>(k - 1);
    *right = kMargin + Width();
    return lefts;
  }

  void Row(const std::vector<double>& lefts, double right, double top, double height,
           const NavlogRow& row, const TextStyle& style) {
    const auto& columns = Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (!columns[i].cell) continue;
      const double width = (i + 1 < columns.size() ? lefts[i + 1] : right) - lefts[i];
      CellText(doc_, lefts[i], width, top, height, row.*columns[i].cell, columns[i].right, style);
    }
  }

  double Table(double top) {
    double right = 0;
    const std::vector<double> lefts = ColumnLefts(&right);
    const auto& columns = Columns();
    const std::size_t firstPilot = columns.size() - 3;
    const double bottom = top + kHeadRow + kLegRow * static_cast<double>(navlog_.rows.size() + 1);

    doc_.Polygon({{kMargin, top}, {right, top}, {right, top + kHeadRow}, {kMargin, top + kHeadRow}},
                 0, paper::kBlack, kShade);
    const TextStyle head{kTableSize - 1, true};
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const double width = (i + 1 < columns.size() ? lefts[i + 1] : right) - lefts[i];
      CellText(doc_, lefts[i], width, top + 1, kHeadRow / 2, columns[i].name, columns[i].right, head);
      CellText(doc_, lefts[i], width, top + kHeadRow / 2 - 1, kHeadRow / 2, columns[i].unit,
               columns[i].right, TextStyle{kTableSize - 2});
    }

    const TextStyle cells{kTableSize};
    double y = top + kHeadRow;
    for (const NavlogRow& row : navlog_.rows) {
      Row(lefts, right, y, kLegRow, row, cells);
      y += kLegRow;
    }
    const TextStyle bold{kTableSize, true};
    CellText(doc_, lefts[0], lefts[3] - lefts[0], y, kLegRow, "TOTALS (TIME H.MM)", false, bold);
    Row(lefts, right, y, kLegRow, navlog_.totals, bold);

    // Rules: every row, every column; the pilot's columns heavier.
    for (double ry = top; ry <= bottom + 0.01; ry += (ry == top ? kHeadRow : kLegRow))
      doc_.Line({kMargin, ry}, {right, ry}, ry == top || ry >= bottom - 0.01 ? 1.0 : 0.4);
    doc_.Line({kMargin, bottom - kLegRow}, {right, bottom - kLegRow}, 1.0);
    for (std::size_t i = 0; i <= columns.size(); ++i) {
      const double x = i < columns.size() ? lefts[i] : right;
      const bool heavy = i == 0 || i == firstPilot || i == columns.size();
      // The totals label spans the first three columns.
      const bool spans = i > 0 && i < 3;
      doc_.Line({x, top}, {x, spans ? bottom - kLegRow : bottom}, heavy ? 1.0 : 0.4);
    }
    return bottom;
  }

  double FuelBlock(double top) {
    const FuelPlan& f = navlog_.fuel;
    struct Entry {
      std::string label;
      std::string value;
      bool bold = false;
    };
    char text[160];
    std::vector<Entry> entries;
    std::snprintf(text, sizeof text, "The log's times and fuel at %g KT (%s)", f.speed,
                  f.speedIsGround ? "recalculated GS" : "true airspeed");
    entries.push_back({text, ""});
    entries.push_back({"Trip fuel (the log's total, without the climb)", Gallons(f.tripFuel) + " GAL"});
    std::snprintf(text, sizeof text, "Fuel flow (%s)",
                  f.flowDerived ? "worked out from the log's longest leg" : "as given");
    entries.push_back({text, Gallons(f.flow) + " GAL/H"});
    std::snprintf(text, sizeof text, "Climb allowance %g MIN (in leg 1's time)", f.climbMinutes);
    entries.push_back({text, Gallons(f.climbFuel) + " GAL"});
    entries.push_back({ReserveText(f), Gallons(f.reserveFuel) + " GAL"});
    entries.push_back({"MINIMUM FUEL AT DEPARTURE", Gallons(f.minimumFuel) + " GAL", true});
    if (f.usable) {
      entries.push_back({"Usable fuel aboard", Gallons(*f.usable) + " GAL"});
      entries.push_back({"Margin over the minimum", Gallons(FloorTenth(*f.margin)) + " GAL", true});
    }

    const double bannerHeight = f.belowReserve ? 24 : 0;
    const double height = 18 + kFuelLine * static_cast<double>(entries.size()) + bannerHeight + 6;
    const double left = kMargin, width = Width() * 0.62, valueRight = left + width - 8;
    doc_.Polygon({{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}},
                 1.0);
    doc_.Text({left + 8, top + 13}, "FUEL", TextStyle{9, true});
    double y = top + 18;
    if (f.belowReserve) {
      const TextStyle banner{15, true, 1, kRed};
      const std::string warning = "FUEL BELOW LEGAL RESERVE";
      doc_.Text({left + (width - doc_.TextWidth(warning, banner)) / 2, y + 16}, warning, banner);
      y += bannerHeight;
    }
    for (const Entry& e : entries) {
      const TextStyle style{8.5, e.bold};
      doc_.Text({left + 8, y + 9}, e.label, style);
      if (!e.value.empty())
        doc_.Text({valueRight - doc_.TextWidth(e.value, style), y + 9}, e.value, style);
      y += kFuelLine;
    }
    Legend(left + width + 12, top, height);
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
      hexagon.push_back({left + 12 + 5 * std::cos(i * 3.14159265358979323846 / 3),
                         y - 2.5 + 5 * std::sin(i * 3.14159265358979323846 / 3)});
    doc_.Polygon(hexagon, 1.1, paper::kBlack, Color{1, 1, 1});
    doc_.Text({left + 22, y}, "VOR", style);
    y += 15;
    for (const char* line : {"ETE in minutes; leg 1 holds", "the climb allowance.",
                             "LEFT: usable fuel less the", "climb and the fuel to the",
                             "end of the leg.", "ATE, ATA, ACT FUEL: as flown."}) {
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
