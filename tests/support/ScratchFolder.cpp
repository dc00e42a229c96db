/*
 * Creates a uniquely named folder under the system temporary directory, writes files into it, and
 * removes the whole tree on destruction.
 */
#include "support/ScratchFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace zolt::testing {

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zolt-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the folder's real name.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
  chmod(path_.c_str(), 0755);  // reachable while a test reads as another user
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Errors are ignored here, because a destructor must not throw.
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::string path = path_ + "/" + std::string(name);
  // trunc replaces any earlier file of the same name.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace zolt::testing
