#include "database/ListFile.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "database/FileContents.h"
#include "database/TextDecoding.h"

namespace zolt {
namespace {

// A list holds a few names. A file far beyond that is no list, and reading it whole (a sparse
// file can claim a terabyte) would exhaust memory.
constexpr std::size_t kMaxListFileBytes = 64 * 1024 * 1024;

}  // namespace

bool ReadListFile(const std::string& path, std::vector<std::string>& entries) {
  const std::optional<std::string> bytes = ReadFileContents(path, kMaxListFileBytes);
  if (!bytes) return false;

  // Decoding keeps every LF and CR where it was: GBK trail bytes never take those values, and
  // a stray lead byte before a line end decodes alone.
  const std::string text = DecodeCp936(*bytes);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t lineEnd = rest.find('\n');
    std::string_view line = rest.substr(0, lineEnd);
    if (lineEnd == std::string_view::npos) {
      entries.emplace_back(line);
      break;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    entries.emplace_back(line);
    rest.remove_prefix(lineEnd + 1);
  }
  return true;
}

}  // namespace zolt
