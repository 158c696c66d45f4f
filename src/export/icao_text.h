#pragma once
// The texts of the ICAO flight-plan message: case, blanks and the letters
// and digits its items are made of, and the free texts of item 18 and 19.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_names.h"
#include "platform/shown_text.h"
#include "platform/text.h"

namespace qelvor::exporting {

/// The most characters a free text of the message takes: remarks, NAV/,
/// COM/, DAT/, TYP/ and the colours and pilot of item 19.
inline constexpr std::size_t kIcaoFreeTextLimit = 100;

// Small helpers of the message's own files, apart from the names other
// files of the tool give their own.
namespace icao {

inline std::string Upper(std::string_view text) { return ToUpperDos(text); }

inline std::string Trimmed(std::string_view text) { return std::string(TrimBlanks(text)); }

inline bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
inline bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

inline bool AllAlnum(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsAlnum);
}

inline std::string Quoted(std::string_view text) { return "\"" + ShownText(text) + "\""; }

/// Digits only, at least one.
inline bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

/// The value of a text of digits AllDigits has accepted.
inline int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

/// Minutes as the message's HHMM (hours below 100).
std::string Hhmm(long minutes);

/// The blank-separated words of `text`.
std::vector<std::string> Words(std::string_view text);

}  // namespace icao

/// A free text of item 18 or 19, trimmed and in upper case: letters, digits
/// and blanks (a "/", "-" or bracket would end the item it stands in), at
/// most kIcaoFreeTextLimit characters. `name` names it in the ExportError.
std::string IcaoFreeText(const std::string& text, const std::string& name);

/// A text of PLAN.DAT or the database for the message: what it cannot
/// carry ("/", "-", brackets, punctuation) becomes a blank, blanks run
/// together; upper case.
std::string IcaoPlainWords(std::string_view text);

}  // namespace qelvor::exporting
