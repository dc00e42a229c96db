/*
 * Turns a ReadResult into the tail of a sentence about the file. The outcome decides first, and
 * only Unreadable falls through to the errno switch.
 */
#include "cli/ReadFailureText.h"

#include <cerrno>
#include <cstring>

namespace zolt::cli {

std::string WhyNotRead(const ReadResult& result, std::size_t maxBytes) {
  switch (result.outcome) {
    case ReadOutcome::Read: return {};
    case ReadOutcome::NotRegularFile: return "is not a regular file";
    case ReadOutcome::LeadsOutside: return "leads outside the catalogue folder and is never read";
    case ReadOutcome::TooLarge:
      // Integer division rounds down: a limit of 67108864 bytes gives "64", and any limit under 1
      // MiB gives "0".
      return "is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB and is not read";
    case ReadOutcome::Unreadable: break;
  }
  switch (result.error) {
    case ENOENT:
    case ENOTDIR: return "is missing";
    case ELOOP: return "is a loop of symbolic links";
    case EINVAL:  // the readers' answer to a NUL byte in a path
      return "cannot be opened: its name holds a NUL byte";
    default: return std::string("cannot be read: ") + std::strerror(result.error);
  }
}

}  // namespace zolt::cli
