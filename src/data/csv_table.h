#pragma once
// A table of the FAA's NASR CSV download: a header row of column names,
// then one row per record, fields separated by commas, text in double
// quotes (a comma inside, a quote doubled). Columns are found by name, so a
// cycle that adds or moves columns reads the same.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qelvor::data {

class CsvTable {
 public:
  /// The table of a file's bytes, which it keeps: every field is a view into
  /// them (a quoted field is unquoted in place, as it never grows), so a
  /// download is held once. `name` ("NAV_BASE.csv") names the file in
  /// errors. Lines end in LF or CR LF; a quoted field may hold line ends.
  /// Throws std::runtime_error for an empty file or a quote left open.
  CsvTable(std::string name, std::string bytes);

  CsvTable(CsvTable&&) noexcept = default;
  CsvTable& operator=(CsvTable&&) noexcept = default;
  CsvTable(const CsvTable&) = delete;
  CsvTable& operator=(const CsvTable&) = delete;

  /// The bytes the table holds: its text and the places of its fields.
  std::size_t MemoryBytes() const;

  const std::string& Name() const { return name_; }
  std::size_t Rows() const;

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
  // A field's text in bytes_: where it starts and how long it is, blanks
  // around it already taken off. 32 bits each: a table is refused long
  // before it reaches 4 GiB.
  struct Span {
    std::uint32_t at = 0, size = 0;
  };

  std::string name_;
  std::string bytes_;
  std::vector<std::string> header_;
  std::vector<Span> fields_;           // every field of every row, in order
  std::vector<std::uint32_t> rows_;    // a row's first field; it runs to the next row's
  std::uint32_t rowsEnd_ = 0;          // while reading: the first field of the row being read

};

}  // namespace qelvor::data
