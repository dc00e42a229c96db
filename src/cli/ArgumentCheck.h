#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"

namespace CLI {
class App;
}

namespace zolt::cli {

// The arguments of one subcommand, read in order up to the first --help or the first argument
// that is not an option of the subcommand with its value.
struct CheckedArguments {
  // What came before, each option followed by its value as an argument of its own.
  std::vector<std::string> options;
  std::optional<UsageError> error;  // the argument that stopped the reading, and why
  bool help = false;                // the reading stopped at --help
};

// Every argument must be a long option of `subcommand` ("--name"), given once, with its value
// after '=' or as the next argument, whatever that looks like ("--opposing -5", "--payload
// --json"); a switch takes no value. CLI11 2.1 reads arguments otherwise: it keeps unknown
// options and stray arguments until it has read all the others (so a --help after them would
// win), treats "--" as the end of the options, takes the next argument as the value of
// "--name=", lets a switch take "=value", and lets an option given twice override itself. So
// the order and form are checked here, and CLI11 reads what came before the stop.
CheckedArguments CheckArguments(const CLI::App& subcommand,
                                std::span<const std::string_view> arguments);

}  // namespace zolt::cli
