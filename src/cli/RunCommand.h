#pragma once

#include <string>

#include "cli/CommandLine.h"

namespace zolt::cli {

enum ExitStatus : int {
  kRan = 0,      // the operation ran, also when it found no suitable motor
  kRefused = 1,  // a message refused the calculation, the catalogue check found a problem, or
                 // catalog could not read the family list
  kUsage = 2,    // the command line cannot be carried out; one line on stderr says why
};

struct CommandOutput {
  std::string out;    // for stdout
  std::string error;  // one line for stderr, with its line end; empty when none
  int status = kRan;
};

CommandOutput RunCommand(const ParsedCommand& command);

}  // namespace zolt::cli
