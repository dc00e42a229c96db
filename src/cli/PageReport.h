#pragma once

#include <string>

#include "cli/PageSnapshot.h"

namespace zolt::cli {

// The page as a reader sees it, with the page's own labels and units in the language applied:
// messages first, then the profile options, the Conditions, the results, the motor group (when
// asked for) and the corners of both plots. Texts from the catalogue or the command line are
// written terminal-safe.
std::string PageReport(const PageSnapshot& page, bool withMotorGroup);

}  // namespace zolt::cli
