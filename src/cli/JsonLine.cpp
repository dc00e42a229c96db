#include "cli/JsonLine.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "cli/ShortestNumber.h"

namespace zolt::cli {
namespace {

using Json = nlohmann::ordered_json;

// nlohmann-json writes either no blanks at all or one item per line, and doubles in a form of
// its own (2.0, 0.0001), so the containers and doubles are laid out here; every other value,
// strings above all, is its own dump.
void Append(std::string& out, const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      const char* separator = "";
      for (const auto& [key, member] : value.items()) {
        out += separator;
        out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ": ";
        Append(out, member);
        separator = ", ";
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      const char* separator = "";
      for (const Json& item : value) {
        out += separator;
        Append(out, item);
        separator = ", ";
      }
      out += ']';
      return;
    }
    case Json::value_t::number_float: {
      const double number = value.get<double>();
      out += std::isfinite(number) ? ShortestNumber(number) : "null";
      return;
    }
    default: out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

std::string JsonLine(const nlohmann::ordered_json& value) {
  std::string out;
  Append(out, value);
  return out + "\n";
}

}  // namespace zolt::cli
