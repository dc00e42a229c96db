#include "database/DatabasePath.h"

#include <cstddef>

#include "database/ProgramFolder.h"

namespace zolt {
namespace {

// Walks the '/'-separated components and tracks how deep below the folder the path is; a ".."
// at depth 0 would leave it.
bool StaysInsideFolder(std::string_view relativePath) {
  if (relativePath.find('\0') != std::string_view::npos) return false;
  if (!relativePath.empty() && relativePath.front() == '/') return false;
  int depth = 0;
  std::size_t start = 0;
  while (start <= relativePath.size()) {
    std::size_t end = relativePath.find('/', start);
    if (end == std::string_view::npos) end = relativePath.size();
    const std::string_view component = relativePath.substr(start, end - start);
    if (component == "..") {
      if (--depth < 0) return false;
    } else if (!component.empty() && component != ".") {
      ++depth;
    }
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string DefaultDatabaseFolder() { return ProgramFolder() + "/Database"; }

std::string DatabasePath(std::string_view databaseFolder, std::string_view name,
                         std::string_view extension) {
  std::string relativePath;
  relativePath.reserve(name.size() + extension.size());
  relativePath.append(name).append(extension);
  if (!StaysInsideFolder(relativePath)) return {};

  std::string path;
  path.reserve(databaseFolder.size() + 1 + relativePath.size());
  path.append(databaseFolder).append("/").append(relativePath);
  return path;
}

}  // namespace zolt
