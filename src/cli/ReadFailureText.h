#pragma once

#include <cstddef>
#include <string>

#include "database/FileContents.h"

namespace zolt::cli {

// Why a catalogue file was not read, as the end of a sentence that starts with the file:
// "is missing", "cannot be read: Permission denied", "is not a regular file", "leads outside the
// catalogue folder and is never read", "is larger than 64 MiB and is not read" (maxBytes is the
// reader's limit). Empty for a file that was read.
std::string WhyNotRead(const ReadResult& result, std::size_t maxBytes);

}  // namespace zolt::cli
