/*
 * Provides the scratch files for the fuzzers. MemoryFolder makes a unique folder with mkdtemp and
 * removes it with its contents when destroyed. MemoryFile creates a file in such a folder and
 * keeps its descriptor open, so each Fill rewrites the file in place. Fail prints the broken
 * invariant and aborts, which the fuzzer records as a crash.
 */
#include "MemoryFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zolt::fuzz {

MemoryFolder::MemoryFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? "/dev/shm"
                                         : std::filesystem::temp_directory_path(error);
  std::string pattern = (base / "zolt-fuzz-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so the pattern must be a writable string and
  // becomes the path only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) Fail("mkdtemp failed");
  path_ = pattern;
}

MemoryFolder::~MemoryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

MemoryFile::MemoryFile(const std::string& folder, const std::string& name)
    : fd_(open((folder + "/" + name).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)),
      path_{folder, name} {
  if (fd_ < 0) Fail("cannot create the fuzzed file");
}

MemoryFile::~MemoryFile() { close(fd_); }

void MemoryFile::Fill(const std::uint8_t* data, std::size_t size) {
  // Truncating first means a shorter input leaves none of the previous one: 10 bytes written after
  // 100 leave a 10-byte file.
  if (ftruncate(fd_, 0) != 0) Fail("ftruncate failed");
  std::size_t written = 0;
  while (written < size) {
    // Writing at an explicit offset does not depend on the descriptor's position, and the loop
    // finishes partial writes. A count of 0 counts as failure, so the loop cannot spin forever.
    const ssize_t count = pwrite(fd_, data + written, size - written, static_cast<off_t>(written));
    if (count <= 0) Fail("pwrite failed");
    written += static_cast<std::size_t>(count);
  }
}

void Fail(const char* what) {
  std::fputs("invariant broken: ", stderr);
  std::fputs(what, stderr);
  std::fputs("\n", stderr);
  std::abort();
}

}  // namespace zolt::fuzz
