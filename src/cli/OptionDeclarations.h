#pragma once

#include <memory>

#include "cli/CommandLine.h"

namespace CLI {
class App;
}

namespace zolt::cli {

// What the options of each subcommand fill in.
struct OptionTargets {
  PageCommand profile{Subcommand::Profile, {}};
  PageCommand motor{Subcommand::Motor, {}};
  InertiaCommand inertia;
  CatalogCommand catalog;
};

// motorsizer and its four subcommands, every option declared once: its name, whether it takes
// a value, its description with units, and what it does with the value. The parser reads the
// command line through it and the help is written from it. A value an option refuses throws
// CLI::ValidationError with the reason; --shape is required.
std::unique_ptr<CLI::App> DeclareOptions(OptionTargets& targets);

}  // namespace zolt::cli
