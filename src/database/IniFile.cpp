#include "database/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "database/FileContents.h"
#include "database/TextDecoding.h"

namespace zolt {
namespace {

// The platform reader fills a buffer of 260 characters, terminator included.
constexpr std::size_t kMaxValueCharacters = 259;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;  // keys are nearly always written as asked for
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// The file's text as UTF-8: the bytes themselves when they already are UTF-8 (no copy, the
// common case), else their decoding, kept in `decoded`.
std::string_view DecodeFileText(std::string_view bytes, std::string& decoded) {
  if (bytes.starts_with("\xEF\xBB\xBF"))
    bytes.remove_prefix(3);
  else if (bytes.starts_with("\xFF\xFE"))
    return decoded = DecodeUtf16(bytes.substr(2), false);
  else if (bytes.starts_with("\xFE\xFF"))
    return decoded = DecodeUtf16(bytes.substr(2), true);
  if (IsValidUtf8(bytes)) return bytes;
  return decoded = DecodeCp936(bytes);
}

std::string ValueText(std::string_view raw) {
  std::string_view value = TrimBlanks(raw);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  // A text of no more bytes than the limit has no more characters either.
  if (value.size() > kMaxValueCharacters) value = FirstCharacters(value, kMaxValueCharacters);
  return std::string(value.substr(0, value.find('\0')));
}

// The size and the case-folded first and last bytes of a non-empty key. A line's key can only
// match requested keys of the same signature, so most pairs are ruled out by one comparison.
std::uint32_t KeySignature(std::string_view key) {
  return (static_cast<std::uint32_t>(key.size()) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(AsciiLower(key.front()))) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(AsciiLower(key.back())));
}

// The raw value of each requested key in the first section named `section`.
std::vector<std::optional<std::string_view>> FindKeys(std::string_view text,
                                                      std::string_view section,
                                                      const std::vector<std::string_view>& keys) {
  std::vector<std::optional<std::string_view>> found(keys.size());
  std::vector<std::uint32_t> signatures(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // An empty key matches no line (lines with an empty key carry nothing); its 0 stays.
    if (!keys[i].empty()) signatures[i] = KeySignature(keys[i]);
  }
  // When no two keys share a signature, a line can match one key at most, and the search for
  // it ends there. It starts after the key matched last: files list their keys in order.
  bool sharedSignature = false;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    for (std::size_t j = i + 1; j < keys.size(); ++j)
      sharedSignature |= signatures[i] == signatures[j];
  }
  std::size_t nextKey = 0;
  std::size_t missing = keys.size();
  bool inSection = false;
  while (!text.empty() && missing > 0) {  // once every key has its first line, nothing changes
    const std::size_t lineEnd = text.find('\n');
    const std::string_view line = TrimBlanks(text.substr(0, lineEnd));
    text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);

    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      if (inSection) break;  // the first section of the name has ended
      std::string_view name = line.substr(1);
      name = TrimBlanks(name.substr(0, name.find(']')));
      inSection = EqualIgnoringCase(name, section);
      continue;
    }
    if (!inSection) continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    if (key.empty()) continue;
    const std::uint32_t signature = KeySignature(key);
    std::size_t i = nextKey;
    for (std::size_t tried = 0; tried < keys.size(); ++tried) {
      const std::size_t following = i + 1 == keys.size() ? 0 : i + 1;
      if (!found[i] && signatures[i] == signature && EqualIgnoringCase(key, keys[i])) {
        found[i] = line.substr(equals + 1);
        --missing;
        nextKey = following;
        if (!sharedSignature) break;
      }
      i = following;
    }
  }
  return found;
}

}  // namespace

CIniFile::CIniFile(CataloguePath path) : path_(std::move(path)) {}

CIniFile::~CIniFile() = default;

std::string CIniFile::ReadValue(std::string_view section, std::string_view key,
                                std::string_view defaultText) const {
  return ReadValues(section, {key}, defaultText).front();
}

std::vector<std::string> CIniFile::ReadValues(std::string_view section,
                                              const std::vector<std::string_view>& keys,
                                              std::string_view defaultText) const {
  const FileContents contents = ReadFileContents(path_, kMaxMotorFileBytes);
  if (!contents.result) return std::vector<std::string>(keys.size(), std::string(defaultText));

  std::string decoded;
  const std::string_view text = DecodeFileText(contents.bytes, decoded);
  const std::vector<std::optional<std::string_view>> found = FindKeys(text, section, keys);
  std::vector<std::string> values;
  values.reserve(keys.size());
  for (const std::optional<std::string_view>& raw : found) {
    values.push_back(raw ? ValueText(*raw) : std::string(defaultText));
  }
  return values;
}

const CataloguePath& CIniFile::Path() const { return path_; }

}  // namespace zolt
