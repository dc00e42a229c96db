#pragma once

#include <optional>
#include <string>

#include "cli/CommandLine.h"

namespace zolt::cli {

// The help of the whole program (every subcommand and option) or of one subcommand, with the
// unit of every value on the linear and the rotary page.
std::string HelpText(std::optional<Subcommand> topic);

}  // namespace zolt::cli
