#pragma once

#include <string>

namespace zolt {

// The text of every computed value the program shows: fixed point with three decimals, exactly
// what printf "%.3f" gives in the C locale, whatever the process locale is. Not-a-number and
// infinities read "nan", "-nan", "inf" and "-inf".
std::string FormatFixed3(double value);

}  // namespace zolt
