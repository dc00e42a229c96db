#include "numbers/ShownNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "numbers/FormatFixed3.h"
#include "numbers/TextToNumber.h"

namespace zolt {

double ReadShownNumber(std::string_view text) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  if (text == "nan") return kNaN;
  if (text == "-nan") return -kNaN;
  if (text == "inf") return kInfinity;
  if (text == "-inf") return -kInfinity;
  return TextToNumber(text);
}

std::string FormatShortest(double value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), written.ptr);
}

std::string FormatKeepingSmallDigits(double value) {
  constexpr int kSignificantDigits = 4;
  if (!std::isfinite(value) || value == 0.0) return FormatFixed3(value);
  // The decimal exponent of the value once rounded to four digits: 0.99996 becomes 1.000e+00
  // and so keeps three decimals, as 1 does.
  std::array<char, 32> scientific{};
  const auto rounded = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                     value, std::chars_format::scientific, kSignificantDigits - 1);
  const char* exponentText = std::find(scientific.data(), rounded.ptr, 'e') + 1;
  if (*exponentText == '+') ++exponentText;
  int exponent = 0;
  std::from_chars(exponentText, rounded.ptr, exponent);
  if (exponent >= 0) return FormatFixed3(value);
  // Below 1: one more decimal for every place the first digit sits after the point. The
  // smallest double, about 4.9e-324, needs 327 decimals.
  std::array<char, 400> fixed{};
  const auto written = std::to_chars(fixed.data(), fixed.data() + fixed.size(), value,
                                     std::chars_format::fixed, kSignificantDigits - 1 - exponent);
  return std::string(fixed.data(), written.ptr);
}

}  // namespace zolt
