#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "database/DatabasePath.h"

namespace zolt {

// How the read of a catalogue file ended.
enum class ReadOutcome {
  Read,
  Unreadable,      // it could not be opened or read; ReadResult::error says why
  NotRegularFile,  // a directory, FIFO, device or socket: never opened for reading
  LeadsOutside,    // its path leads out of the catalogue folder: never opened
  TooLarge,        // more bytes than the reader takes
};

struct ReadResult {
  ReadOutcome outcome = ReadOutcome::Unreadable;
  int error = 0;  // the errno of an Unreadable read (ENOENT: there is no such file)

  explicit operator bool() const { return outcome == ReadOutcome::Read; }
};

struct FileContents {
  ReadResult result;
  std::string bytes;  // the whole file when it was read, else empty
};

// The whole content of a regular file of a catalogue, opened beneath its folder (OpenBeneath),
// read and closed in one go. A special file is refused before it is opened for reading, so
// nothing can block or set a device going. A file whose size is over maxBytes is refused
// without reading any of it; one that grows past maxBytes while being read is refused too.
FileContents ReadFileContents(const CataloguePath& file, std::size_t maxBytes);

// The rest of a file already open for reading whose fstat gave `size` bytes, read to its end:
// TooLarge once more than maxBytes come (a file that grows while read, or one whose size fstat
// does not tell), Unreadable with the errno of a failed read.
FileContents ReadOpenFile(int fd, std::uintmax_t size, std::size_t maxBytes);

}  // namespace zolt
