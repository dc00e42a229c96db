// TextToNumber on arbitrary text, and FormatFixed3 on what it reads and on arbitrary bit patterns.
//
// The reference for both is the C library in the "C" locale, which this process never leaves:
// strtod is what the conversion imitates, except that spellings of infinity or not-a-number and
// hexadecimal numbers are no numbers here (such a text reads as its sign and the "0" it may start
// with); "%.3f" is what FormatFixed3 must write. Neither is used anywhere in the program.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "MemoryFile.h"
#include "numbers/FormatFixed3.h"
#include "numbers/TextToNumber.h"

using zolt::fuzz::Require;

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

double Reference(const std::string& text) {
  std::string_view rest = text;
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (StartsWithIgnoringCase(rest, "inf") || StartsWithIgnoringCase(rest, "nan")) return 0.0;
  if (StartsWithIgnoringCase(rest, "0x")) return negative ? -0.0 : 0.0;
  // strtod stops at the first NUL; TextToNumber stops there too, as a NUL ends every number.
  return std::strtod(text.c_str(), nullptr);
}

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string PrintfFixed3(double value) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = zolt::TextToNumber(text);
  Require(!std::isnan(value), "a text read as not-a-number");
  Require(SameDouble(value, Reference(text)), "TextToNumber differs from strtod");
  Require(SameDouble(zolt::TextToNumber(text + "x"), value), "text after the number changed it");
  Require(zolt::FormatFixed3(value) == PrintfFixed3(value), "FormatFixed3 differs from %.3f");

  if (size >= sizeof(double)) {
    double pattern = 0.0;
    std::memcpy(&pattern, data, sizeof pattern);
    Require(zolt::FormatFixed3(pattern) == PrintfFixed3(pattern), "FormatFixed3 differs from %.3f");
  }
  return 0;
}
