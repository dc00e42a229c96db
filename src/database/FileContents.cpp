#include "database/FileContents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zolt {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadFileContents(const std::string& path, std::size_t maxBytes) {
  if (path.find('\0') != std::string::npos) return std::nullopt;

  // Refuse special files before opening them (opening some devices has effects of its own),
  // then check again on the open descriptor in case the path changed in between.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) return std::nullopt;
  if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;

  std::string content;
  content.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), maxBytes));
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(file.Get(), buffer, sizeof buffer);
    if (count == 0) return content;
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (static_cast<std::size_t>(count) > maxBytes - content.size()) return std::nullopt;
    content.append(buffer, static_cast<std::size_t>(count));
    // A short read that reaches the size the open file has is its end: asking again would only
    // return nothing (a file that grew since would have filled more of the buffer).
    if (static_cast<std::size_t>(count) < sizeof buffer && info.st_size > 0 &&
        content.size() == static_cast<std::size_t>(info.st_size)) {
      return content;
    }
  }
}

}  // namespace zolt
