#pragma once

#include <string>

#include "cli/PageSnapshot.h"

namespace zolt::cli {

// The page as one JSON object: messages, results, both plots, the suitable motors, the ten
// motor fields by catalogue key and the application values. Ends with a line end.
std::string PageJson(const PageSnapshot& page);

}  // namespace zolt::cli
