#pragma once

// The resident memory of this process, as the kernel counts it in /proc/self/status.
#include <string>
#include <string_view>

#include "database/FileContents.h"
#include "numbers/TextToNumber.h"

namespace zolt::bench {

struct ResidentMemory {
  double rssKiB = 0;   // VmRSS: resident now
  double peakKiB = 0;  // VmHWM: the most that was ever resident
};

// The number after "key:" on its line ("VmRSS:\t  123456 kB"), in KiB; 0 when absent.
inline double StatusValue(std::string_view status, std::string_view key) {
  const std::size_t at = status.find(key);
  return at == std::string_view::npos ? 0.0 : TextToNumber(status.substr(at + key.size()));
}

inline ResidentMemory ReadResidentMemory() {
  const FileContents status = ReadFileContents({"/proc/self", "status"}, 1 << 20);
  if (!status.result) return {};
  return {StatusValue(status.bytes, "\nVmRSS:"), StatusValue(status.bytes, "\nVmHWM:")};
}

}  // namespace zolt::bench
