#pragma once

#include <cstddef>
#include <string>

struct open_how;

namespace zolt {

// The openat2 system call (Linux 5.6 and later), for which the C library has no wrapper.
long SystemOpenat2(int folder, const char* path, open_how* how, std::size_t size);
using Openat2Call = decltype(&SystemOpenat2);

// Opens `relative` beneath the folder that the descriptor `folder` is open on (`folderPath` names
// the same folder) with the given open flags. Returns the new descriptor, or -1 with errno set.
// No component may take the path out of the folder: not "..", not an absolute name or link
// target, not a /proc magic link; errno is EXDEV when one would. Links that stay inside the
// folder are followed. A path holding a NUL byte names no file (EINVAL).
//
// The kernel enforces this, through openat2 with RESOLVE_BENEATH. Where a kernel lacks openat2
// (ENOSYS), the path is resolved with realpath instead and opened only when the result lies in
// the folder's own resolved path; that check cannot see a link swapped in between the check and
// the open. Tests pass, as `openat2`, a call that answers like such a kernel.
int OpenBeneath(int folder, const std::string& folderPath, const std::string& relative, int flags,
                Openat2Call openat2 = SystemOpenat2);

}  // namespace zolt
