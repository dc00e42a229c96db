#pragma once

#include <string>

#include "controls/MessageSlot.h"

namespace zolt {

// Why a file was not opened as a sizing case: the message slot that says so, and where it
// helps, what in the file was wrong (a JSON pointer such as "/linear/entries/payload", or the
// format version found).
struct CaseFault {
  MessageSlot slot;
  std::string detail;
};

}  // namespace zolt
