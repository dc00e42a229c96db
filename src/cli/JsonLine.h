#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zolt::cli {

// The JSON text of `value` on one line, with ", " and ": " between items, ended with a line end.
// Numbers are the shortest text that reads back as the same double, NaN and infinities null;
// strings are escaped by nlohmann-json, bytes that are not UTF-8 replaced by U+FFFD.
std::string JsonLine(const nlohmann::ordered_json& value);

// The pieces JsonLine writes, for output too large to be built as a JSON value first: a string
// in quotes, escaped exactly as JsonLine escapes it; a number as JsonLine writes a double.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double number);

}  // namespace zolt::cli
