#include "MemoryFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace zolt::fuzz {

MemoryFile::MemoryFile() : fd_(memfd_create("zolt-fuzz", MFD_CLOEXEC)) {
  if (fd_ < 0) Fail("memfd_create failed");
  path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { close(fd_); }

void MemoryFile::Fill(const std::uint8_t* data, std::size_t size) {
  if (ftruncate(fd_, 0) != 0) Fail("ftruncate failed");
  std::size_t written = 0;
  while (written < size) {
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
