#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zolt::fuzz {

// An anonymous in-memory file that the readers open by path (/proc/self/fd/N) like any catalogue
// file: no disk traffic per run, and nothing left behind when the fuzzer stops.
class MemoryFile {
 public:
  MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile();

  // Replaces the whole content.
  void Fill(const std::uint8_t* data, std::size_t size);
  const std::string& Path() const { return path_; }

 private:
  int fd_;
  std::string path_;
};

// Ends the run with a report the fuzzer records as a finding.
[[noreturn]] void Fail(const char* what);
inline void Require(bool condition, const char* what) {
  if (!condition) Fail(what);
}

}  // namespace zolt::fuzz
