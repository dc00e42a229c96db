#pragma once

// The benchmark programs report one "key value" line per figure on standard output, which
// bench/run_bench.py reads. Numbers are written without the locale, like everywhere else.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "numbers/FormatFixed3.h"

namespace zolt::bench {

inline void ReportLine(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + value.size() + 2);
  line.append(key).append(" ").append(value).append("\n");
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

inline void Report(std::string_view key, double value) { ReportLine(key, FormatFixed3(value)); }

inline void ReportCount(std::string_view key, std::int64_t value) {
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  ReportLine(key, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

}  // namespace zolt::bench
