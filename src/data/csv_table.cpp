#include "data/csv_table.h"

#include <limits>
#include <stdexcept>

namespace qelvor::data {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

CsvTable::CsvTable(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
  if (bytes_.size() >= std::numeric_limits<std::uint32_t>::max()) {
    throw std::runtime_error(name_ + " is larger than 4 GiB");
  }
  std::size_t read = bytes_.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  // The unquoted text is written over the bytes already read: a field is
  // never longer than its text in the file, so `write` never passes `read`.
  std::size_t write = 0;
  std::size_t fieldStart = 0;
  bool quoted = false;      // inside quotes
  bool rowStarted = false;  // a field or separator seen on this line
  bool headerDone = false;
  std::size_t line = 1;
  std::size_t quoteLine = 0;  // where the open quote is
  const std::size_t end = bytes_.size();
  char* const text = bytes_.data();
  // Every field ends at a comma or a line end: counted first, the places
  // are held once, never in a vector grown by doubling and copied.
  std::size_t separators = 1, lines = 1;
  for (std::size_t i = read; i < end; ++i) {
    separators += text[i] == ',' || text[i] == '\n';
    lines += text[i] == '\n';
  }
  fields_.reserve(separators);
  rows_.reserve(lines + 1);
  // Blanks around a field go; blanks inside quotes stay but for those at
  // its ends, as the field's value is what is looked at.
  auto endField = [&] {
    std::size_t first = fieldStart, last = write;
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    fields_.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last - first)});
    fieldStart = write;
  };
  auto endRow = [&] {
    endField();
    if (!headerDone) {
      for (const Span& f : fields_) header_.emplace_back(text + f.at, f.size);
      fields_.clear();
      headerDone = true;
    } else {
      rows_.push_back(rowsEnd_);
      rowsEnd_ = static_cast<std::uint32_t>(fields_.size());
    }
    rowStarted = false;
  };
  for (; read < end; ++read) {
    const char c = text[read];
    if (quoted) {
      if (c == '"') {
        if (read + 1 < end && text[read + 1] == '"') {
          text[write++] = '"';
          ++read;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        text[write++] = c;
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
        endField();
        rowStarted = true;
        break;
      case '\r':
        break;
      case '\n':
        ++line;
        if (rowStarted || write > fieldStart) endRow();
        fieldStart = write;
        break;
      default:
        text[write++] = c;
        rowStarted = true;
    }
  }
  if (quoted) {
    // The line it opens on: where it ends is the end of the file.
    throw std::runtime_error(name_ + ": a quoted field is not closed (line " +
                             std::to_string(quoteLine) + ")");
  }
  if (rowStarted || write > fieldStart) endRow();
  if (!headerDone) throw std::runtime_error(name_ + " is empty");
  rows_.push_back(rowsEnd_);  // the end of the last row
  bytes_.resize(write);
}

std::size_t CsvTable::Rows() const { return rows_.size() - 1; }

std::size_t CsvTable::MemoryBytes() const {
  std::size_t header = 0;
  for (const std::string& column : header_) header += sizeof column + column.capacity();
  return bytes_.capacity() + fields_.capacity() * sizeof(Span) +
         rows_.capacity() * sizeof(std::uint32_t) + header;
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
  const std::size_t first = rows_[row], count = rows_[row + 1] - first;
  if (column == npos || column >= count) return {};
  const Span f = fields_[first + column];
  return std::string_view(bytes_.data() + f.at, f.size);
}

}  // namespace qelvor::data
