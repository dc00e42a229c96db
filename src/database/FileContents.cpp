#include "database/FileContents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "database/FileDescriptor.h"
#include "database/OpenBeneath.h"

namespace zolt {
namespace {

FileContents Refused(ReadOutcome outcome, int error = 0) { return {{outcome, error}, {}}; }

// The result of a failed open, from its errno.
FileContents OpenFailed() {
  return errno == EXDEV ? Refused(ReadOutcome::LeadsOutside)
                        : Refused(ReadOutcome::Unreadable, errno);
}

}  // namespace

FileContents ReadFileContents(const CataloguePath& file, std::size_t maxBytes) {
  if (file.folder.find('\0') != std::string::npos) return Refused(ReadOutcome::Unreadable, EINVAL);
  // The folder its caller holds open, or one opened for this read alone.
  const bool held = file.openFolder >= 0;
  const FileDescriptor ownFolder(
      held ? -1 : open(file.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  const int folder = held ? file.openFolder : ownFolder.Get();
  if (folder < 0) return Refused(ReadOutcome::Unreadable, errno);

  // A look before opening for reading, as opening some devices has effects of its own. The look
  // may follow a link out of the folder, but it opens nothing; the open beneath decides, and
  // says (opening nothing for reading either) whether a special file's path leads outside.
  struct stat info {};
  if (fstatat(folder, file.relative.c_str(), &info, 0) == 0 && !S_ISREG(info.st_mode)) {
    const FileDescriptor found(OpenBeneath(folder, file.folder, file.relative, O_PATH | O_CLOEXEC));
    return found.Get() < 0 ? OpenFailed() : Refused(ReadOutcome::NotRegularFile);
  }
  // The path may have changed since the look: the open descriptor is looked at again.
  const FileDescriptor opened(OpenBeneath(folder, file.folder, file.relative,
                                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (opened.Get() < 0) return OpenFailed();
  if (fstat(opened.Get(), &info) != 0) return Refused(ReadOutcome::Unreadable, errno);
  if (!S_ISREG(info.st_mode)) return Refused(ReadOutcome::NotRegularFile);
  // The size tells: nothing is read, nothing allocated.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Refused(ReadOutcome::TooLarge);

  return ReadOpenFile(opened.Get(), static_cast<std::uintmax_t>(info.st_size), maxBytes);
}

FileContents ReadOpenFile(int fd, std::uintmax_t size, std::size_t maxBytes) {
  FileContents contents{{ReadOutcome::Read, 0}, {}};
  std::string& bytes = contents.bytes;
  bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes)));
  char buffer[65536];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count == 0) return contents;
    if (count < 0) {
      if (errno == EINTR) continue;
      return Refused(ReadOutcome::Unreadable, errno);
    }
    // Held to the limit while read: a file whose size fstat does not tell (/proc files say 0),
    // or one that has grown since.
    if (static_cast<std::size_t>(count) > maxBytes - bytes.size())
      return Refused(ReadOutcome::TooLarge);
    bytes.append(buffer, static_cast<std::size_t>(count));
    // A short read that reaches the size the open file has is its end: asking again would only
    // return nothing (a file that grew since would have filled more of the buffer).
    if (static_cast<std::size_t>(count) < sizeof buffer && size > 0 &&
        bytes.size() == static_cast<std::size_t>(size)) {
      return contents;
    }
  }
}

}  // namespace zolt
