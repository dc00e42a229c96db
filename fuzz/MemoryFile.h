#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "database/DatabasePath.h"

namespace zolt::fuzz {

// A scratch folder on a memory file system (/dev/shm when there is one, else the temp folder),
// so that no run touches a disk; removed with its content when the fuzzer stops.
class MemoryFolder {
 public:
  MemoryFolder();
  MemoryFolder(const MemoryFolder&) = delete;
  MemoryFolder& operator=(const MemoryFolder&) = delete;
  ~MemoryFolder();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A file in a folder whose whole content each input replaces, written through a descriptor kept
// open. The readers open it by its catalogue path like any catalogue file.
class MemoryFile {
 public:
  MemoryFile(const std::string& folder, const std::string& name);
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile();

  // Replaces the whole content.
  void Fill(const std::uint8_t* data, std::size_t size);
  const CataloguePath& Path() const { return path_; }

 private:
  int fd_;
  CataloguePath path_;
};

// Ends the run with a report the fuzzer records as a finding.
[[noreturn]] void Fail(const char* what);
inline void Require(bool condition, const char* what) {
  if (!condition) Fail(what);
}

}  // namespace zolt::fuzz
