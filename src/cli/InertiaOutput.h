#pragma once

#include <string>

#include "cli/InertiaDriver.h"

namespace zolt::cli {

// {"messages", "result", "inertia", "density", "mass"}, ended with a line end.
std::string InertiaJson(const InertiaOutcome& outcome);

// The shape page and the result as the calculator shows them.
std::string InertiaReport(const InertiaOutcome& outcome);

}  // namespace zolt::cli
