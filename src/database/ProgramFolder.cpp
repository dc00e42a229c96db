#include "database/ProgramFolder.h"

#include <unistd.h>

#include <cstddef>

namespace zolt {
namespace {

// readlink does not say whether the path fitted, so grow the buffer until it leaves room.
std::string ExecutablePath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

std::string FolderOfPath(std::string_view executablePath) {
  const std::size_t lastSlash = executablePath.rfind('/');
  if (lastSlash == std::string_view::npos) return std::string(executablePath);
  return std::string(executablePath.substr(0, lastSlash));
}

const std::string& ProgramFolder() {
  static const std::string folder = FolderOfPath(ExecutablePath());
  return folder;
}

}  // namespace zolt
