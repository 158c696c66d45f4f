#include "data/nasr_checks.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "route/nasr_cycle.h"

namespace qelvor::data {
namespace {

// A column of a table by its name; index npos when the table lacks it.
struct Column {
  std::string_view name;
  std::size_t index;
};

// One table's rows, with the column that names a row's record.
class Checked {
 public:
  Checked(const CsvTable& table, std::string_view identColumn)
      : table_(table),
        ident_(table.FindColumn(identColumn)),
        latitude_(ColumnOf("LAT_DECIMAL")),
        longitude_(ColumnOf("LONG_DECIMAL")),
        elevation_(ColumnOf("ELEV")),
        date_(ColumnOf("EFF_DATE")) {}

  std::size_t Rows() const { return table_.Rows(); }
  Column ColumnOf(std::string_view name) const { return {name, table_.FindColumn(name)}; }
  std::string_view Text(std::size_t row, const Column& column) const {
    return table_.Field(row, column.index);
  }

  [[noreturn]] void Refuse(std::size_t row, const Column& column, const std::string& why) const {
    // Row 1 is the header, so the first record is row 2, as an editor
    // numbers the file's lines.
    std::string line = table_.Name() + " row " + std::to_string(row + 2);
    if (const std::string_view ident = table_.Field(row, ident_); !ident.empty())
      line += " (" + std::string(ident) + ")";
    throw std::runtime_error(line + ": " + std::string(column.name) + " " +
                             std::string(Text(row, column)) + " " + why);
  }

  // The number of a field, refused when it is NaN or infinite; nullopt
  // for an empty field or one that is no number (the build's to judge).
  std::optional<double> Finite(std::size_t row, const Column& column) const {
    const std::optional<double> value = NasrNumber(Text(row, column));
    if (value && !std::isfinite(*value)) Refuse(row, column, "is not a number");
    return value;
  }

  void InRange(std::size_t row, const Column& column, double low, double high,
               const std::string& why) const {
    const std::optional<double> value = Finite(row, column);
    if (value && (*value < low || *value > high)) Refuse(row, column, why);
  }

  void Position(std::size_t row) const {
    InRange(row, latitude_, -90, 90, "is beyond 90 degrees");
    InRange(row, longitude_, -180, 180, "is beyond 180 degrees");
  }

  void Elevation(std::size_t row) const {
    InRange(row, elevation_, kLowestElevationFt, kHighestElevationFt,
            "is outside -1,500 to 30,000 ft");
  }

  void EffectiveDate(std::size_t row) const {
    const std::string_view text = Text(row, date_);
    if (!text.empty() && !ParseCycleDate(text)) Refuse(row, date_, "is not a date");
  }

 private:
  const CsvTable& table_;
  std::size_t ident_;
  Column latitude_, longitude_, elevation_, date_;
};

bool IsVor(std::string_view type) { return type == "VOR" || type == "VORTAC" || type == "VOR/DME"; }

}  // namespace

std::optional<double> NasrNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void CheckNasrValues(const NasrTables& tables) {
  if (tables.airports) {
    const Checked apt(*tables.airports, "ARPT_ID");
    for (std::size_t row = 0; row < apt.Rows(); ++row) {
      apt.EffectiveDate(row);
      apt.Position(row);
      apt.Elevation(row);
    }
  }
  if (tables.navaids) {
    const Checked nav(*tables.navaids, "NAV_ID");
    const Column type = nav.ColumnOf("NAV_TYPE"), freq = nav.ColumnOf("FREQ");
    for (std::size_t row = 0; row < nav.Rows(); ++row) {
      nav.EffectiveDate(row);
      nav.Position(row);
      nav.Elevation(row);
      // Other navaids give kHz (an NDB) or no frequency at all (a TACAN).
      if (IsVor(nav.Text(row, type)))
        nav.InRange(row, freq, kLowestVorMhz, kHighestVorMhz,
                    "is outside the VOR band 108.00-117.95 MHz");
      else
        nav.Finite(row, freq);
    }
  }
  if (tables.frequencies) {
    const bool serviced = tables.frequencies->FindColumn("SERVICED_FACILITY") != CsvTable::npos;
    const Checked frq(*tables.frequencies, serviced ? "SERVICED_FACILITY" : "FACILITY");
    const Column freq = frq.ColumnOf("FREQ");
    for (std::size_t row = 0; row < frq.Rows(); ++row) {
      frq.EffectiveDate(row);
      const std::optional<double> value = frq.Finite(row, freq);
      if (value && (*value <= 0 || *value > kHighestFrqValue))
        frq.Refuse(row, freq, "is no radio frequency (above 0, at most 30,000 kHz)");
    }
  }
  if (tables.runways) {
    const Checked rwy(*tables.runways, "ARPT_ID");
    for (std::size_t row = 0; row < rwy.Rows(); ++row) rwy.EffectiveDate(row);
  }
}

}  // namespace qelvor::data
