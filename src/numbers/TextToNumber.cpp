#include "numbers/TextToNumber.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>

namespace zolt {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double TextToNumber(std::string_view text) {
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
