#pragma once

#include <string>

#include <vector>

#include "cli/PageSnapshot.h"
#include "pages/ComparisonRow.h"

namespace zolt::cli {

// The page as one JSON object: messages, results, both plots, the suitable motors, the ten
// motor fields by catalogue key and the application values; with candidates (the motor
// subcommand's comparison, in the default order) their "candidates". Ends with a line end.
std::string PageJson(const PageSnapshot& page,
                     const std::vector<ComparisonRow>* candidates = nullptr);

}  // namespace zolt::cli
