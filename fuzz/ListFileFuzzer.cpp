// ReadListFile on arbitrary file content. Beyond memory errors it checks the reader against a
// plain model of the format: split the raw bytes at LF, drop one CR before it, decode each line
// from GBK on its own. A readable file always reads, a last line without LF is one more entry,
// and every entry is valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "MemoryFile.h"
#include "database/ListFile.h"
#include "database/TextDecoding.h"

using zolt::fuzz::Require;

namespace {

std::vector<std::string> ModelEntries(std::string_view bytes) {
  std::vector<std::string> entries;
  while (!bytes.empty()) {
    const std::size_t lineEnd = bytes.find('\n');
    std::string_view line = bytes.substr(0, lineEnd);
    if (lineEnd != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    entries.push_back(zolt::DecodeCp936(line));
    bytes.remove_prefix(lineEnd == std::string_view::npos ? bytes.size() : lineEnd + 1);
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zolt::fuzz::MemoryFolder folder;
  static zolt::fuzz::MemoryFile file(folder.Path(), "list.dat");
  file.Fill(data, size);

  std::vector<std::string> entries{"kept"};
  Require(static_cast<bool>(zolt::ReadListFile(file.Path(), entries)),
          "a readable list file must read");
  Require(!entries.empty() && entries.front() == "kept", "entries go after what the list held");
  entries.erase(entries.begin());

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Require(entries == ModelEntries(bytes), "entries differ from the line-by-line model");
  for (const std::string& entry : entries) {
    Require(zolt::IsValidUtf8(entry), "an entry is not valid UTF-8");
  }
  return 0;
}
