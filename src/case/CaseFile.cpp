/*
 * Reads a sizing case from a path and writes a text to a path with POSIX calls. Reading opens the
 * file once, checks its kind and size through that descriptor, reads it under a size cap and hands
 * the bytes to CaseFromText; each refusal becomes a CaseFault naming a message slot. Writing fills
 * a temporary file beside the target, flushes it, renames it over the target and then flushes the
 * folder, returning an error text or an empty string.
 */
#include "case/CaseFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "case/CaseFormat.h"
#include "database/FileContents.h"
#include "database/FileDescriptor.h"

namespace zolt {
namespace {

CaseFault Fault(MessageSlot slot) { return CaseFault{slot, {}}; }

// write may store fewer bytes than asked, so the loop goes on from where it stopped; a call
// interrupted by a signal is retried, any other error returns false.
bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = write(fd, text.data() + written, text.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(count);
  }
  return true;
}

// E.g. "cases/a.zms" gives "cases", "/a.zms" gives "/", and "a.zms" with no slash gives ".".
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::variant<SizingCase, CaseFault> ReadCaseFile(const std::string& path) {
  // A path with an embedded NUL would be cut short by c_str(), so it is refused before any system
  // call.
  if (path.find('\0') != std::string::npos) return Fault(MessageSlot::CaseUnreadable);
  // Non-blocking, so that opening a pipe nobody writes to returns at once; O_NOCTTY so that a
  // terminal device never becomes ours.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) {
    // Opening a folder read-only may succeed on some systems, so the fstat check below catches
    // folders as well.
    return Fault(errno == EISDIR ? MessageSlot::CaseIsFolder : MessageSlot::CaseUnreadable);
  }
  struct stat info {};
  // fstat on the open descriptor describes the file actually opened, not whatever the path names
  // by now.
  if (fstat(file.Get(), &info) != 0) return Fault(MessageSlot::CaseUnreadable);
  if (S_ISDIR(info.st_mode)) return Fault(MessageSlot::CaseIsFolder);
  if (!S_ISREG(info.st_mode)) return Fault(MessageSlot::CaseNotRegularFile);
  // A file of exactly kMaxCaseFileBytes is refused too, matching "this large or larger".
  if (static_cast<std::uintmax_t>(info.st_size) >= kMaxCaseFileBytes)
    return Fault(MessageSlot::CaseTooLarge);

  // Held to the limit while read too: a file that grows meanwhile.
  const FileContents contents =
      ReadOpenFile(file.Get(), static_cast<std::uintmax_t>(info.st_size), kMaxCaseFileBytes - 1);
  // TooLarge is tested before the general failure so a file that grew past the cap while being
  // read gets its own message.
  if (contents.result.outcome == ReadOutcome::TooLarge) return Fault(MessageSlot::CaseTooLarge);
  if (!contents.result) return Fault(MessageSlot::CaseUnreadable);
  return CaseFromText(contents.bytes);
}

std::string WriteFileAtomically(const std::string& path, const std::string& text) {
  if (path.empty() || path.find('\0') != std::string::npos) return std::strerror(EINVAL);
  std::string temporary = path + ".XXXXXX";
  // mkostemp replaces the six X's in place, so temporary then holds the real name that rename and
  // unlink use below.
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  FileDescriptor file(fd);
  // mkostemp makes the file private; a case is an ordinary document.
  const mode_t mask = umask(0);
  umask(mask);
  const bool written = fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
  // errno is saved at once because Close may change it; the reported error is the write failure if
  // there was one, else Close's own.
  const int writeError = errno;
  if (!written || file.Close() != 0) {
    const int error = written ? errno : writeError;
    unlink(temporary.c_str());
    return std::strerror(error);
  }
  // rename replaces path in one step; on failure the temporary file is removed and the old file
  // stays as it was.
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return std::strerror(error);
  }
  // The rename itself reaches the disk with the folder.
  const FileDescriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder that cannot be opened is skipped and the folder's fsync result is not checked: the
  // new file is already in place, so the save still returns success.
  if (folder.Get() >= 0) fsync(folder.Get());
  return {};
}

}  // namespace zolt
