#include "shell/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <system_error>

#include "platform/failure.h"
#include "platform/text.h"

namespace qelvor::numbers {
namespace {

constexpr int kPlainDigits = 7;

bool IsBlank(char c) { return c == ' '; }

// A magnitude as decimal digits: d1.d2d3... x 10^exponent. No leading or
// trailing zeros in digits; an empty digits is zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

void StripTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Reads the "d.ddde+XX" that to_chars writes in scientific form.
Decimal FromScientific(std::string_view s) {
  Decimal d;
  const std::size_t e = s.find('e');
  for (char c : s.substr(0, e)) {
    if (IsDigit(c)) d.digits += c;
  }
  std::size_t power = e + 1;
  if (power < s.size() && s[power] == '+') ++power;  // from_chars takes no '+'
  std::from_chars(s.data() + power, s.data() + s.size(), d.exponent);
  StripTrailingZeros(d);
  return d;
}

// Every digit of the float's binary value (a float has at most 112
// significant decimal digits), so that rounding sees true ties.
Decimal ExactDecimal(float magnitude) {
  char buffer[192];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, 150);
  return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// The fewest digits that still name this float: what the user typed or
// would write down for it.
Decimal ShortestDecimal(float magnitude) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

// Keeps the first `keep` digits, rounding half away from zero on the rest.
void RoundKeeping(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d = Decimal{};
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      d.digits.insert(0, 1, '1');
      ++d.exponent;
    } else {
      ++d.digits[static_cast<std::size_t>(i)];
    }
  }
  StripTrailingZeros(d);
}

// Digit at position p, where position 0 is the units and 1 the first
// decimal; '0' outside the stored digits.
char DigitAt(const Decimal& d, int p) {
  const int index = d.exponent + p;
  if (d.digits.empty() || index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

// The whole part without leading zeros; empty when it is 0.
std::string WholeDigits(const Decimal& d) {
  std::string whole;
  if (d.digits.empty()) return whole;
  for (int p = -d.exponent; p <= 0; ++p) whole += DigitAt(d, p);
  return whole;
}

// exponentForm: the exponent form even where fixed notation would do.
std::string PlainBody(const Decimal& d, bool exponentForm = false) {
  if (d.digits.empty()) return "0";
  const int count = static_cast<int>(d.digits.size());
  const bool fixed = !exponentForm && (d.exponent >= 0 ? d.exponent < kPlainDigits
                                                       : -d.exponent - 1 + count <= kPlainDigits);
  if (fixed) {
    std::string body = WholeDigits(d);
    const int decimals = count - 1 - d.exponent;
    if (decimals > 0) {
      body += '.';
      for (int p = 1; p <= decimals; ++p) body += DigitAt(d, p);
    }
    return body;
  }
  std::string body(1, d.digits[0]);
  if (count > 1) body += '.' + d.digits.substr(1);
  body += d.exponent < 0 ? "E-" : "E+";
  const int power = std::abs(d.exponent);
  if (power < 10) body += '0';
  body += std::to_string(power);
  return body;
}

// Reads the decimal number at the start of s into the form from_chars takes
// ("+" dropped, a "D" exponent as "e"). Returns the characters used, 0 when
// s does not start with a number.
std::size_t ScanNumber(std::string_view s, bool withExponent, std::string& out) {
  out.clear();
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') out += '-';
    ++i;
  }
  std::size_t digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) out += s[i];
  if (i < s.size() && s[i] == '.') {
    out += s[i++];
    for (; i < s.size() && IsDigit(s[i]); ++i, ++digits) out += s[i];
  }
  if (digits == 0) return 0;
  if (withExponent && i < s.size() && std::string_view("EeDd").find(s[i]) != std::string_view::npos) {
    std::size_t j = i + 1;
    std::string power = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      if (s[j] == '-') power += '-';
      ++j;
    }
    const std::size_t first = j;
    for (; j < s.size() && IsDigit(s[j]); ++j) power += s[j];
    if (j > first) {
      out += power;
      i = j;
    }
  }
  return i;
}

// Whether a number from ScanNumber that no float can hold is too large
// (rather than too small): its order of magnitude is above 0.
bool IsLargeMagnitude(std::string_view number) {
  const std::size_t e = number.find('e');
  const std::string_view mantissa = number.substr(0, e);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  long order = static_cast<long>(point) - static_cast<long>(first);
  if (e != std::string_view::npos) {
    long power = 0;
    for (char c : number.substr(e + 1)) {
      if (IsDigit(c) && power < 100000) power = power * 10 + (c - '0');
    }
    order += number[e + 1] == '-' ? -power : power;
  }
  return order > 0;
}

// The float nearest to a number from ScanNumber; nullopt when it is too
// large for a float, 0 when it is too small.
std::optional<float> ToFloat(const std::string& number) {
  // A whole number of up to seven digits is a float exactly: read here, the
  // integers of the configuration file need no float parser at start.
  const bool negative = number.starts_with('-');
  const std::string_view digits = std::string_view(number).substr(negative ? 1 : 0);
  if (!digits.empty() && digits.size() <= 7 && std::all_of(digits.begin(), digits.end(), IsDigit)) {
    long whole = 0;
    for (char c : digits) whole = whole * 10 + (c - '0');
    return static_cast<float>(negative ? -whole : whole);
  }
  float value = 0.0f;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (IsLargeMagnitude(number)) return std::nullopt;
    return 0.0f;
  }
  if (result.ec != std::errc()) return 0.0f;
  return value == 0.0f ? 0.0f : value;
}

}  // namespace

std::string PlainNumber(float v) { return NumberToText(v) + ' '; }

std::string NumberToText(float v) {
  if (!std::isfinite(v)) return std::isnan(v) ? " NaN" : (v < 0 ? "-Inf" : " Inf");
  Decimal d = ExactDecimal(std::abs(v));
  RoundKeeping(d, kPlainDigits);
  return (v < 0 ? "-" : " ") + PlainBody(d);
}

std::string NumberToTextWithin(float v, std::size_t width) {
  std::string text = NumberToText(v);
  if (text.size() <= width || !std::isfinite(v)) return text;
  const std::string sign = v < 0 ? "-" : " ";
  const Decimal shortest = ShortestDecimal(std::abs(v));
  // The most digits in either notation, fixed where both fit: a fraction
  // whose zeros fill the width keeps its digits in exponent form.
  for (int keep = kPlainDigits; keep >= 1; --keep) {
    Decimal d = shortest;
    RoundKeeping(d, keep);
    for (bool exponentForm : {false, true}) {
      text = sign + PlainBody(d, exponentForm);
      if (text.size() <= width) return text;
    }
  }
  return text;
}

std::string FormatMask(std::string_view mask, float v) {
  const std::size_t width = mask.size();
  const std::size_t point = mask.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(width - point - 1);

  Decimal d = std::isfinite(v) ? ShortestDecimal(std::abs(v)) : Decimal{};
  RoundKeeping(d, d.exponent + 1 + decimals);

  const std::string sign = (v < 0 && !d.digits.empty()) ? "-" : "";
  std::string whole = WholeDigits(d);
  std::string fraction;
  if (point != std::string_view::npos) {
    fraction = ".";
    for (int p = 1; p <= decimals; ++p) fraction += DigitAt(d, p);
  }
  // The 0 before the point goes only where it fits; a mask without a point
  // always shows it, as the field would otherwise be empty.
  if (whole.empty() && (fraction.empty() || sign.size() + 1 + fraction.size() <= width)) {
    whole = "0";
  }
  std::string body = sign + whole + fraction;
  if (body.size() > width) {
    return "%" + sign + (whole.empty() ? "0" : whole) + fraction;
  }
  return std::string(width - body.size(), ' ') + body;
}

std::string TextField(std::string_view text, int width) {
  const std::size_t size = width > 0 ? static_cast<std::size_t>(width) : 0;
  std::string field(text.substr(0, size));
  field.resize(size, ' ');
  return field;
}

namespace {

float LeadingValue(std::string_view text, bool withExponent) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  std::string number;
  if (ScanNumber(text, withExponent, number) == 0) return 0.0f;
  const std::optional<float> value = ToFloat(number);
  if (!value) throw Failure{err::kOverflow};
  return *value;
}

}  // namespace

float NumericValue(std::string_view text) { return LeadingValue(text, true); }

float DecimalValue(std::string_view text) { return LeadingValue(text, false); }

std::int16_t RoundToInt16(float v) {
  // Outside this range (and for NaN) no rounding lands in 16 bits; inside
  // it the whole part is exact in integers, found without a math-library
  // call, which would map its pages into every program at start.
  if (!(v > -32769.5f && v < 32768.5f)) throw Failure{err::kOverflow};
  std::int32_t whole = static_cast<std::int32_t>(v);  // toward zero
  if (static_cast<float>(whole) > v) --whole;         // down
  const float fraction = v - static_cast<float>(whole);
  if (fraction > 0.5f || (fraction == 0.5f && whole % 2 != 0)) ++whole;
  if (whole < -32768 || whole > 32767) throw Failure{err::kOverflow};
  return static_cast<std::int16_t>(whole);
}

std::optional<float> ParseNumberItem(std::string_view typed) {
  typed = TrimBlanks(typed);
  if (typed.empty()) return 0.0f;
  std::string number;
  if (ScanNumber(typed, false, number) != typed.size()) return std::nullopt;
  return ToFloat(number);
}

std::optional<std::string> ParseTextItem(std::string_view typed) {
  typed = TrimBlanks(typed);
  if (typed.find(',') != std::string_view::npos) return std::nullopt;
  if (typed.empty() || typed.front() != '"') return std::string(typed);
  const std::size_t close = typed.find('"', 1);
  if (close == std::string_view::npos) return std::string(typed.substr(1));
  if (close + 1 != typed.size()) return std::nullopt;
  return std::string(typed.substr(1, close - 1));
}

}  // namespace qelvor::numbers
