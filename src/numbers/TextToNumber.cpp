#include "numbers/TextToNumber.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

namespace zolt {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten that are doubles exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long long kLargestExactPower = static_cast<long long>(std::size(kExactPowersOfTen)) - 1;

// The texts that entries and catalogue values nearly always are, read in one pass: blanks, a
// sign, digits with at most one '.', and an exponent of a few digits. The digits as an integer
// of at most 2^53 and a power of ten from the table are both exact, so one multiplication or
// division rounds correctly, as the full reading does. Nothing when the text is not of that
// kind (no digit, too many digits, an exponent out of the table's reach): the full reading
// decides then.
std::optional<double> QuickTextToNumber(std::string_view text) {
  constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  std::uint64_t digits = 0;
  long long scale = 0;
  bool anyDigit = false;
  bool seenPoint = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsDigit(c)) {
      if (digits > (kLargestExactInteger - 9) / 10) return std::nullopt;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      anyDigit = true;
      if (seenPoint) --scale;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t e = pos + 1;
    const bool exponentNegative = e < text.size() && text[e] == '-';
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    long long exponent = 0;
    const std::size_t exponentStart = e;
    for (; e < text.size() && IsDigit(text[e]) && exponent <= kLargestExactPower * 2; ++e) {
      exponent = exponent * 10 + (text[e] - '0');
    }
    if (e < text.size() && IsDigit(text[e])) return std::nullopt;             // a long exponent
    if (e > exponentStart) scale += exponentNegative ? -exponent : exponent;  // else no exponent
  }
  if (digits == 0) return negative ? -0.0 : 0.0;
  if (scale < -kLargestExactPower || scale > kLargestExactPower) return std::nullopt;
  const double integer = static_cast<double>(digits);
  const double value =
      scale < 0 ? integer / kExactPowersOfTen[-scale] : integer * kExactPowersOfTen[scale];
  return negative ? -value : value;
}

// Where the number TextToNumber reads from `pos` on ends, by the same rules; `pos` itself when
// no digit comes.
std::size_t NumberEnd(std::string_view text, std::size_t pos) {
  const std::size_t start = pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  bool anyDigit = false;
  bool seenPoint = false;
  for (; pos < text.size(); ++pos) {
    if (IsDigit(text[pos])) {
      anyDigit = true;
    } else if (text[pos] == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return start;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t e = pos + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    if (e < text.size() && IsDigit(text[e])) {
      while (e < text.size() && IsDigit(text[e])) ++e;
      pos = e;
    }
  }
  return pos;
}

}  // namespace

bool IsPlainNumber(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && IsBlank(text[last - 1])) --last;
  const std::string_view trimmed = text.substr(first, last - first);
  return !trimmed.empty() && NumberEnd(trimmed, 0) == trimmed.size();
}

double TextToNumber(std::string_view text) {
  if (const std::optional<double> quick = QuickTextToNumber(text)) return *quick;

  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;

  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }

  // Scan the mantissa; remember where the first significant digit sits relative to the point,
  // so that an out-of-range result can tell overflow from underflow.
  const std::size_t mantissaStart = pos;
  bool anyDigit = false;
  bool seenPoint = false;
  long long firstNonZeroExponent = 0;  // decimal exponent of the first non-zero digit
  bool seenNonZero = false;
  long long integerDigits = 0;
  long long fractionDigitsBeforeNonZero = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (IsDigit(c)) {
      anyDigit = true;
      if (!seenNonZero && c != '0') {
        seenNonZero = true;
        firstNonZeroExponent = seenPoint ? -(fractionDigitsBeforeNonZero + 1) : 0;
      }
      if (!seenPoint) {
        if (seenNonZero) ++integerDigits;
      } else if (!seenNonZero) {
        ++fractionDigitsBeforeNonZero;
      }
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return 0.0;
  if (seenNonZero && integerDigits > 0) firstNonZeroExponent = integerDigits - 1;

  // The exponent counts only when at least one digit follows its letter and sign.
  std::size_t end = pos;
  long long exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t e = pos + 1;
    bool expNegative = false;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
      expNegative = text[e] == '-';
      ++e;
    }
    if (e < text.size() && IsDigit(text[e])) {
      for (; e < text.size() && IsDigit(text[e]); ++e) {
        if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[e] - '0');
      }
      if (expNegative) exponent = -exponent;
      end = e;
    }
  }

  if (!seenNonZero) return negative ? -0.0 : 0.0;

  double value = 0.0;
  const char* first = text.data() + mantissaStart;
  const char* last = text.data() + end;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range || ptr != last) {
    const bool overflow = firstNonZeroExponent + exponent > 0;
    value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace zolt
