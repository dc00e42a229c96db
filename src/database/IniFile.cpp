#include "database/IniFile.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "database/FileContents.h"
#include "database/TextDecoding.h"

namespace zolt {
namespace {

// Motor files are a few hundred bytes; anything near this size is not one.
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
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
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::string DecodeFileText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  else if (bytes.starts_with("\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
  else if (bytes.starts_with("\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return DecodeCp936(bytes);
}

std::string ValueText(std::string_view raw) {
  std::string_view value = TrimBlanks(raw);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  value = FirstCharacters(value, kMaxValueCharacters);
  return std::string(value.substr(0, value.find('\0')));
}

// The raw value of each requested key in the first section named `section`.
std::vector<std::optional<std::string_view>> FindKeys(std::string_view text,
                                                      std::string_view section,
                                                      const std::vector<std::string_view>& keys) {
  std::vector<std::optional<std::string_view>> found(keys.size());
  bool inSection = false;
  while (!text.empty()) {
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
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!found[i] && EqualIgnoringCase(key, keys[i])) found[i] = line.substr(equals + 1);
    }
  }
  return found;
}

}  // namespace

CIniFile::CIniFile(std::string path) : path_(std::move(path)) {}

CIniFile::~CIniFile() = default;

std::string CIniFile::ReadValue(std::string_view section, std::string_view key,
                                std::string_view defaultText) const {
  return ReadValues(section, {key}, defaultText).front();
}

std::vector<std::string> CIniFile::ReadValues(std::string_view section,
                                              const std::vector<std::string_view>& keys,
                                              std::string_view defaultText) const {
  std::vector<std::string> values(keys.size(), std::string(defaultText));
  const std::optional<std::string> bytes = ReadFileContents(path_, kMaxFileBytes);
  if (!bytes) return values;

  const std::string text = DecodeFileText(*bytes);
  const std::vector<std::optional<std::string_view>> found = FindKeys(text, section, keys);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (found[i]) values[i] = ValueText(*found[i]);
  }
  return values;
}

const std::string& CIniFile::Path() const { return path_; }

}  // namespace zolt
