#include "database/OpenBeneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace zolt {
namespace {

// A rename while the walk crossed ".." makes the kernel answer EAGAIN rather than risk a wrong
// answer, and it asks for another try.
constexpr int kAttempts = 8;

struct FreeWithFree {
  void operator()(char* text) const { std::free(text); }
};
using ResolvedPath = std::unique_ptr<char, FreeWithFree>;

ResolvedPath Resolve(const std::string& path) {
  return ResolvedPath(realpath(path.c_str(), nullptr));
}

bool LiesIn(std::string_view path, std::string_view folder) {
  if (folder == "/") return true;  // every resolved path is absolute
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The check in user space for kernels without openat2.
int OpenResolved(const std::string& folderPath, const std::string& relative, int flags) {
  if (relative.starts_with('/')) {  // refused as openat2 refuses it
    errno = EXDEV;
    return -1;
  }
  const ResolvedPath folder = Resolve(folderPath);
  if (!folder) return -1;
  const ResolvedPath file = Resolve(folderPath + "/" + relative);
  if (!file) return -1;
  if (!LiesIn(file.get(), folder.get())) {
    errno = EXDEV;
    return -1;
  }
  // The resolved path holds no link; one put in place of the file since is not followed.
  return open(file.get(), flags | O_NOFOLLOW);
}

}  // namespace

long SystemOpenat2(int folder, const char* path, open_how* how, std::size_t size) {
  return syscall(SYS_openat2, folder, path, how, size);
}

int OpenBeneath(int folder, const std::string& folderPath, const std::string& relative, int flags,
                Openat2Call openat2) {
  if (relative.find('\0') != std::string::npos) {
    errno = EINVAL;
    return -1;
  }
  open_how how{};
  how.flags = static_cast<std::uint64_t>(flags);
  how.resolve = RESOLVE_BENEATH;  // which also refuses /proc magic links
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const long fd = openat2(folder, relative.c_str(), &how, sizeof how);
    if (fd >= 0) return static_cast<int>(fd);
    if (errno == ENOSYS) return OpenResolved(folderPath, relative, flags);
    if (errno != EAGAIN) return -1;
  }
  return -1;
}

}  // namespace zolt
