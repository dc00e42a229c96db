#pragma once

#include <string>

namespace zolt::cli {

// The shortest text that reads back as the same double ("0.1", "2", "1e+21", "-0"); "inf",
// "-inf" and "nan" for the values that have no number text.
std::string ShortestNumber(double value);
// The same text appended to out, without a string of its own (thousands of numbers in a JSON).
void AppendShortestNumber(std::string& out, double value);

}  // namespace zolt::cli
