#pragma once

#include <string>
#include <vector>

#include "database/MotorKind.h"

namespace zolt::cli {

struct CatalogReport {
  std::string listing;                // the families of the kind, each with its motors
  std::vector<std::string> problems;  // filled only when checking
  std::string familyListFault;        // why the family list could not be read; empty when it was
};

// Lists the families of one kind and their motors, in list order. When `check` is set it also
// collects what a catalogue maintainer should fix: an unreadable list or motor file (saying
// why), an empty line, blanks around a name, a name holding a NUL byte, a name whose path leads
// out of the catalogue folder (through "..", an absolute name or a symbolic link), bytes that are
// not GBK, a name listed twice in one list, a family named like a family list file or used by
// both kinds, a missing key, and a value that is not a plain decimal number. Names and values
// in the listing and the problems are written terminal-safe (TerminalSafe).
CatalogReport ListCatalog(const std::string& databaseFolder, MotorKind kind, bool check);

}  // namespace zolt::cli
