#pragma once

// The number conventions of all three programs: how a single-precision value
// is printed without a mask and through a report mask, how a text is read as
// a number, the implicit conversion to a whole number, and what item entry
// accepts. Everything that prints or parses a number goes through here, so
// that the screen, the printer and the data files agree to the digit.
//
// Notation: "plain number" = the unmasked form (" 7 ", "-3.5 ", " .38 ");
// "blank" = the space character only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qelvor::numbers {

/// The unmasked form of v: " " (v not negative) or "-", at most seven
/// significant digits (v's exact value rounded half away from zero to seven
/// digits, trailing zeros and a trailing point dropped, no zero before the
/// point), then one blank. Fixed notation while the digits fit in seven
/// positions (|v| below 1E7; below 1 when the zeros after the point plus the
/// digits are at most seven), otherwise exponent form " 1.234568E+07 ".
/// Any finite float; a negative zero prints as " 0 ".
std::string PlainNumber(float v);

/// PlainNumber(v) without its trailing blank (" 7", "-3.5", " .38").
std::string NumberToText(float v);

/// NumberToText(v) when it has at most `width` characters; otherwise v
/// rounded half away from zero (on its shortest decimal form) to the most
/// significant digits whose text fits, in fixed notation where it fits,
/// else in exponent form: in 8, 1234.5678 is " 1234.57", 12345678 is
/// " 1.2E+07", .0000012 is " 1.2E-06". Never a text cut inside its digits
/// or its exponent. Any finite v fits a width of 6.
std::string NumberToTextWithin(float v, std::size_t width);

/// v through a numeric mask of '#' and at most one '.': right-aligned in
/// mask.size() columns with as many decimals as there are '#' after the
/// point, rounded half away from zero on v's shortest decimal form (the
/// digits that identify the float: 2.675f rounds to 2.68). A "0" stands before
/// the point when the whole part is 0 and there is room; "-" takes one
/// column and is dropped when the rounded value is 0. A value too wide is
/// written in full, as the mask would without its width, after a "%".
std::string FormatMask(std::string_view mask, float v);

/// The "\  \" text masks: text left-aligned in exactly width characters,
/// padded with blanks or cut. A width below 0 counts as 0.
std::string TextField(std::string_view text, int width);

/// The leading decimal number of text: blanks skipped, optional sign, digits
/// with an optional point, optional exponent (E or D, either case). A text
/// that does not start with a number gives 0; a value too small for a float
/// gives 0. Throws Failure{err::kOverflow} when the value is too large for a
/// float, rather than carrying an infinity into the figures.
float NumericValue(std::string_view text);

/// The implicit conversion to a whole number (slot numbers, colours,
/// indexes): nearest, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
/// Throws Failure{err::kOverflow} when the result is outside -32768..32767
/// or v is not a number.
std::int16_t RoundToInt16(float v);

/// Item entry into a number. Blanks around the answer are ignored; an empty
/// answer is 0; an optionally signed decimal number ("12", "-3.5", ".5",
/// "5.", "+7", "-0") is its value. Anything else (letters, an exponent, a
/// comma, two numbers, a lone sign or point) and a value too large for a
/// float give nullopt: the caller writes "Redo from start" and asks again.
std::optional<float> ParseNumberItem(std::string_view typed);

/// Item entry into a text. Blanks around the answer are dropped. An answer
/// holding a comma anywhere, even inside quotes, is nullopt ("Redo from
/// start"): the data files have no quoting, so a comma must never get into a
/// text that is written to them. An answer beginning with a double quote is
/// the text up to the next double quote (the quotes removed, inner blanks
/// kept; without a closing quote, the rest of the answer); anything but
/// blanks after the closing quote is nullopt.
std::optional<std::string> ParseTextItem(std::string_view typed);

}  // namespace qelvor::numbers
