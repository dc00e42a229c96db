#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "case/CaseFault.h"
#include "case/SizingCase.h"

namespace zolt {

// A case file this large or larger is refused unread: a real case is a few kilobytes.
inline constexpr std::size_t kMaxCaseFileBytes = 1024 * 1024;

// Opens the file once, looks at what it is before reading anything (a folder, a pipe or a
// device is refused without blocking on it, a file of kMaxCaseFileBytes or more by its size),
// reads it whole and closes it, then reads the case from its bytes.
std::variant<SizingCase, CaseFault> ReadCaseFile(const std::string& path);

// Writes the text to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`, so that a crash leaves either the old file or the new one, never a part. Returns ""
// on success, else why it failed (from the system's error).
std::string WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace zolt
