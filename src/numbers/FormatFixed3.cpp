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
  const std::uint64_t rounded = whole + (fraction > 0.5 ? 1 : 0);

  std::array<char, 24> digits;
  char* out = digits.data();
  if (std::signbit(value)) *out++ = '-';  // "-0.000" too, as printf writes it
  out = std::to_chars(out, digits.data() + digits.size(), rounded / 1000).ptr;
  const auto decimals = static_cast<unsigned>(rounded % 1000);
  *out++ = '.';
  *out++ = static_cast<char>('0' + decimals / 100);
  *out++ = static_cast<char>('0' + decimals / 10 % 10);
  *out++ = static_cast<char>('0' + decimals % 10);
  text.assign(digits.data(), out);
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
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, 3);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace zolt
