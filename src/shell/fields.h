#pragma once

// The comma-separated text files of the main program (waypoint files, the
// configuration, PLAN.DAT, saved flight logs) are read by one reader and
// written by one writer, so that what one part writes every other part reads
// back the same way.

#include <cstddef>
#include <string>
#include <string_view>

namespace qelvor {

/// Reads the fields of a text file one after another, wherever the line ends
/// fall. The content ends at its physical end or at the first Ctrl-Z (26).
///
/// Before a field its leading blanks are skipped, and, when the field starts
/// a line, blank lines too. After a field, blanks up to the separator are
/// skipped and the separator (a comma, CR LF, CR or LF) is consumed. A field
/// that follows a comma and meets a line end (or the end of the content) is
/// empty: "a,b," then CR LF is three fields, the last one empty, and the
/// next line starts the next record.
class FieldReader {
 public:
  /// content: the file's bytes as read.
  explicit FieldReader(std::string content);

  /// True when no field is left: nothing but blanks, CR and LF remain, and
  /// the last field read did not end with a comma.
  bool AtEnd() const;

  /// A text field. One that begins with a double quote runs to the next
  /// double quote (or the line end when there is none), without the quotes;
  /// otherwise it runs to the next comma or line end, trailing blanks
  /// included. Throws Failure{err::kInputPastEnd} when AtEnd().
  std::string ReadText();

  /// A number field: the characters up to a blank, a comma or a line end,
  /// read with numbers::NumericValue (an empty field is 0). Throws
  /// Failure{err::kInputPastEnd} when AtEnd(), Failure{err::kOverflow} for a
  /// value too large for a float.
  float ReadNumber();

  /// A number field as ReadNumber, read with numbers::DecimalValue (no
  /// exponent).
  float ReadDecimalNumber();

  /// Pass over a text or a number field as ReadText or ReadNumber would,
  /// without making its value (so a number is not checked).
  void SkipText();
  void SkipNumber();

 private:
  void StartField();
  void EndField();
  std::string_view TextSpan();
  std::string_view NumberSpan();

  std::string content_;
  std::size_t pos_ = 0;
  bool afterComma_ = false;
};

/// Builds the bytes of a comma-separated text file: fields of a line are
/// separated by one comma, each line ends with CR LF.
class FieldWriter {
 public:
  /// A number in the plain form (" 7 ", "-3.5 ", " .38 ").
  void Number(float v);
  /// A text, bare: no quotes, no added blanks, written as it is.
  void Text(std::string_view t);
  /// A text written so that FieldReader::ReadText gives it back: bare
  /// where that reads back the same, else in double quotes (a text that
  /// holds a comma, or starts with a blank or a double quote). Every text
  /// ReadText returns has one of the two forms; one that holds a double
  /// quote together with a comma or a leading blank has neither (ReadText
  /// never makes one) and is written bare.
  void TextAsRead(std::string_view t);
  /// Ends the line with CR LF; the next field starts a new line.
  void EndLine();
  const std::string& Bytes() const { return bytes_; }

 private:
  void Separate();

  std::string bytes_;
  bool lineStart_ = true;
};

}  // namespace qelvor
