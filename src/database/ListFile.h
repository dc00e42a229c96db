#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "database/DatabasePath.h"
#include "database/FileContents.h"

namespace zolt {

// Appends the entries of a list file (a family list or a family's motor list) to `entries`, in
// file order. The result converts to true when the file could be read, also when it holds no
// entries.
//
// One line is one entry. The reader drops the line end (LF, or CR LF) and nothing else: blanks
// and tabs at either end stay part of the entry, a blank line is an empty entry, and a last line
// without a line end is still an entry; a file ending in a line end has no extra empty entry
// after it. Lines may be of any length. Every list file is code page 936 (GBK, ASCII included),
// whatever the machine's locale; no byte-order mark is expected. A byte that starts no valid GBK
// character reads as U+FFFD. The entries are UTF-8, so a GBK family name finds the
// UTF-8-named ".dat" file of its motors.
//
// Leaves `entries` unchanged and says why when the file cannot be read: missing, not readable,
// not a regular file (a FIFO is never waited on), a path that leads out of the catalogue folder,
// a read error, or larger than kMaxListFileBytes (refused by its size, before any of it is read).
// The file is opened, read and closed within the call.
ReadResult ReadListFile(const CataloguePath& file, std::vector<std::string>& entries);

// A list holds a few names. A file far beyond that is no list, and reading it whole (a sparse
// file can claim a terabyte) would exhaust memory.
inline constexpr std::size_t kMaxListFileBytes = 64 * 1024 * 1024;

}  // namespace zolt
