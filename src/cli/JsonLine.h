#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace zolt::cli {

// The JSON text of `value` on one line, with ", " and ": " between items, ended with a line end.
// Numbers are the shortest text that reads back as the same double, NaN and infinities null;
// strings are escaped by nlohmann-json, bytes that are not UTF-8 replaced by U+FFFD.
std::string JsonLine(const nlohmann::ordered_json& value);

}  // namespace zolt::cli
