#include "data/csv_table.h"

#include <stdexcept>

namespace qelvor::data {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

CsvTable::CsvTable(std::string name, std::string_view bytes) : name_(std::move(name)) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;     // inside quotes
  bool rowStarted = false;  // a field or separator seen on this line
  std::size_t line = 1;
  std::size_t quoteLine = 0;  // where the open quote is
  auto endRow = [&] {
    row.push_back(std::move(field));
    field.clear();
    if (header_.empty()) {
      header_ = std::move(row);
    } else {
      rows_.emplace_back(fields_.size(), row.size());
      for (std::string& f : row) fields_.push_back(std::move(f));
    }
    row.clear();
    rowStarted = false;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    switch (c) {
      case '"':
        quoted = true;
        quoteLine = line;
        rowStarted = true;
        break;
      case ',':
        row.push_back(std::move(field));
        field.clear();
        rowStarted = true;
        break;
      case '\r':
        break;
      case '\n':
        ++line;
        if (rowStarted || !field.empty()) endRow();
        break;
      default:
        field += c;
        rowStarted = true;
    }
  }
  if (quoted) {
    // The line it opens on: where it ends is the end of the file.
    throw std::runtime_error(name_ + ": a quoted field is not closed (line " +
                             std::to_string(quoteLine) + ")");
  }
  if (rowStarted || !field.empty()) endRow();
  if (header_.empty()) throw std::runtime_error(name_ + " is empty");
  for (std::string& column : header_) column = std::string(Trimmed(column));
}

std::size_t CsvTable::FindColumn(std::string_view column) const {
  for (std::size_t i = 0; i < header_.size(); ++i) {
    if (header_[i] == column) return i;
  }
  return npos;
}

std::size_t CsvTable::Column(std::string_view column) const {
  const std::size_t found = FindColumn(column);
  if (found == npos) throw std::runtime_error(name_ + " has no column " + std::string(column));
  return found;
}

std::string_view CsvTable::Field(std::size_t row, std::size_t column) const {
  const auto& [first, count] = rows_[row];
  if (column == npos || column >= count) return {};
  return Trimmed(fields_[first + column]);
}

}  // namespace qelvor::data
