/*
 * Writes a double as its shortest round-trip text using std::to_chars with no format.
 */
#include "cli/ShortestNumber.h"

#include <charconv>

namespace zolt::cli {

void AppendShortestNumber(std::string& out, double value) {
  char buffer[32];  // the longest shortest form, "-2.2250738585072014e-308", takes 24
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating NUL, so the text ends at written.ptr.
  out.append(buffer, written.ptr);
}

std::string ShortestNumber(double value) {
  std::string text;
  AppendShortestNumber(text, value);
  return text;
}

}  // namespace zolt::cli
