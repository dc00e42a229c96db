#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zolt {

// The whole content of a regular file, opened, read and closed in one go. Nothing when the
// file cannot be opened or read (missing, a directory, no permission, a NUL byte in the path),
// when it is not a regular file (a FIFO or a device is never opened for reading, so nothing
// can block), or when it holds more than maxBytes bytes.
std::optional<std::string> ReadFileContents(const std::string& path, std::size_t maxBytes);

}  // namespace zolt
