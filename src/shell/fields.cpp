#include "shell/fields.h"

#include <utility>

#include "platform/failure.h"
#include "shell/numbers.h"

namespace qelvor {
namespace {

constexpr char kCtrlZ = 26;

bool IsBlank(char c) { return c == ' '; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

FieldReader::FieldReader(std::string content) : content_(std::move(content)) {
  const std::size_t end = content_.find(kCtrlZ);
  if (end != std::string::npos) content_.resize(end);
}

bool FieldReader::AtEnd() const {
  if (afterComma_) return false;
  for (std::size_t i = pos_; i < content_.size(); ++i) {
    if (!IsBlank(content_[i]) && !IsLineEnd(content_[i])) return false;
  }
  return true;
}

// A field right after a comma may be empty, so only blanks are skipped
// there; skipping a line end too would take the first field of the next
// line for it and shift every record after it (a waypoint saved without a
// frequency, a configuration ending in empty texts).
void FieldReader::StartField() {
  if (AtEnd()) throw Failure{err::kInputPastEnd};
  while (pos_ < content_.size() &&
         (IsBlank(content_[pos_]) || (!afterComma_ && IsLineEnd(content_[pos_])))) {
    ++pos_;
  }
}

void FieldReader::EndField() {
  while (pos_ < content_.size() && IsBlank(content_[pos_])) ++pos_;
  afterComma_ = false;
  if (pos_ >= content_.size()) return;
  if (content_[pos_] == ',') {
    ++pos_;
    afterComma_ = true;
  } else if (content_[pos_] == '\r') {
    ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
  } else if (content_[pos_] == '\n') {
    ++pos_;
  }
  // Anything else (a second number after a blank, text after a closing
  // quote) starts the next field.
}

// The field's characters, the reader moved past it and its separator.
std::string_view FieldReader::TextSpan() {
  StartField();
  std::size_t begin = pos_;
  std::size_t end;
  if (pos_ < content_.size() && content_[pos_] == '"') {
    begin = ++pos_;
    while (pos_ < content_.size() && content_[pos_] != '"' && !IsLineEnd(content_[pos_])) ++pos_;
    end = pos_;
    if (pos_ < content_.size() && content_[pos_] == '"') ++pos_;
  } else {
    while (pos_ < content_.size() && content_[pos_] != ',' && !IsLineEnd(content_[pos_])) ++pos_;
    end = pos_;
  }
  EndField();
  return std::string_view(content_.data() + begin, end - begin);
}

std::string_view FieldReader::NumberSpan() {
  StartField();
  const std::size_t begin = pos_;
  while (pos_ < content_.size() && content_[pos_] != ',' && !IsBlank(content_[pos_]) &&
         !IsLineEnd(content_[pos_])) {
    ++pos_;
  }
  const std::size_t end = pos_;
  EndField();
  return std::string_view(content_.data() + begin, end - begin);
}

std::string FieldReader::ReadText() { return std::string(TextSpan()); }

float FieldReader::ReadNumber() { return numbers::NumericValue(NumberSpan()); }

float FieldReader::ReadDecimalNumber() { return numbers::DecimalValue(NumberSpan()); }

void FieldReader::SkipText() { TextSpan(); }

void FieldReader::SkipNumber() { NumberSpan(); }

void FieldWriter::Separate() {
  if (!lineStart_) bytes_ += ',';
  lineStart_ = false;
}

void FieldWriter::Number(float v) {
  Separate();
  bytes_ += numbers::PlainNumber(v);
}

void FieldWriter::Text(std::string_view t) {
  Separate();
  bytes_ += t;
}

void FieldWriter::TextAsRead(std::string_view t) {
  // Bare, a comma would end the field and a leading blank would be
  // skipped; a leading quote would be taken for the start of quoting.
  const bool bareReadsBack =
      t.find(',') == std::string_view::npos && (t.empty() || (t.front() != ' ' && t.front() != '"'));
  if (bareReadsBack || t.find('"') != std::string_view::npos) {
    Text(t);
    return;
  }
  Separate();
  bytes_ += '"';
  bytes_ += t;
  bytes_ += '"';
}

void FieldWriter::EndLine() {
  bytes_ += "\r\n";
  lineStart_ = true;
}

}  // namespace qelvor
