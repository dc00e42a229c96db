#include "database/ListFile.h"

#include <cstddef>
#include <string_view>

#include "database/TextDecoding.h"

namespace zolt {

ReadResult ReadListFile(const CataloguePath& file, std::vector<std::string>& entries) {
  const FileContents contents = ReadFileContents(file, kMaxListFileBytes);
  if (!contents.result) return contents.result;

  // Decoding keeps every LF and CR where it was: GBK trail bytes never take those values, and
  // a stray lead byte before a line end decodes alone.
  const std::string text = DecodeCp936(contents.bytes);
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
  return contents.result;
}

}  // namespace zolt
