#pragma once
// A table of the FAA's NASR CSV download: a header row of column names,
// then one row per record, fields separated by commas, text in double
// quotes (a comma inside, a quote doubled). Columns are found by name, so a
// cycle that adds or moves columns reads the same.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qelvor::data {

class CsvTable {
 public:
  /// The table of a file's bytes; `name` ("NAV_BASE.csv") names the file in
  /// errors. Lines end in LF or CR LF; a quoted field may hold line ends.
  /// Throws std::runtime_error for an empty file or a quote left open.
  CsvTable(std::string name, std::string_view bytes);

  const std::string& Name() const { return name_; }
  std::size_t Rows() const { return rows_.size(); }

  /// The index of the column `column`; throws std::runtime_error
  /// "<name> has no column <column>" when the header lacks it.
  std::size_t Column(std::string_view column) const;
  /// The index of the column, or npos when the header lacks it.
  std::size_t FindColumn(std::string_view column) const;

  /// The field of a row in a column (blanks around it taken off); empty
  /// for a short row or npos.
  std::string_view Field(std::size_t row, std::size_t column) const;

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  std::string name_;
  std::vector<std::string> header_;
  // Every field's text, unquoted, one after another; a row is a range of it.
  std::vector<std::string> fields_;
  std::vector<std::pair<std::size_t, std::size_t>> rows_;  // first field, count
};

}  // namespace qelvor::data
