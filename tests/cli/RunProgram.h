#pragma once

#include <string>
#include <vector>

namespace zolt::testing {

struct ProgramRun {
  int status = -1;  // the exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs the built motorsizer with these arguments (no shell involved) and collects its output.
ProgramRun RunMotorsizer(const std::vector<std::string>& arguments);

}  // namespace zolt::testing
