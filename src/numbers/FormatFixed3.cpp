#include "numbers/FormatFixed3.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zolt {
namespace {

// Below this magnitude value * 1000 stays far under 2^53, where every integer is a double.
constexpr double kLargestQuickValue = 1e12;

// The text of value rounded to thousandths, or nothing when that rounding is in doubt. The
// product value * 1000 is off the exact one by at most half its last binary place, so rounding
// it to an integer gives the exact answer unless it lies within a few of those places of a
// half; then, and for exact halves, the full conversion decides (it rounds halves to even).
bool QuickFixed3(double value, std::string& text) {
  if (!(std::fabs(value) < kLargestQuickValue)) return false;
  const double thousandths = std::fabs(value) * 1000.0;
  const auto whole = static_cast<std::uint64_t>(thousandths);  // exact: far below 2^53
  const double fraction = thousandths - static_cast<double>(whole);
  if (std::fabs(fraction - 0.5) <= thousandths * 0x1p-50) return false;
  std::uint64_t rounded = whole + (fraction > 0.5 ? 1 : 0);

  // Digits from the right: three decimals, the point, then the integer part.
  std::array<char, 24> digits;
  std::size_t start = digits.size();
  for (int decimal = 0; decimal < 3; ++decimal) {
    digits[--start] = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  }
  digits[--start] = '.';
  do {
    digits[--start] = static_cast<char>('0' + rounded % 10);
    rounded /= 10;
  } while (rounded != 0);
  if (std::signbit(value)) digits[--start] = '-';  // "-0.000" too, as printf writes it
  text.assign(digits.data() + start, digits.size() - start);
  return true;
}

}  // namespace

std::string FormatFixed3(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  // Nearly every value shown takes the quick way; a family search formats fourteen per motor.
  std::string text;
  if (QuickFixed3(value, text)) return text;
  // 309 integer digits, the point, three decimals and a sign fit comfortably.
  std::array<char, 400> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 3);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace zolt
