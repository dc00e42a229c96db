#include "numbers/FormatFixed3.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zolt {

std::string FormatFixed3(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  // 309 integer digits, the point, three decimals and a sign fit comfortably.
  std::array<char, 400> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 3);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace zolt
