#include "cli/JsonLine.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "cli/ShortestNumber.h"

namespace zolt::cli {
namespace {

using Json = nlohmann::ordered_json;

// Printable ASCII without a quote or a backslash is written as it is; nlohmann-json would write
// it the same, at a far higher cost per string.
bool IsPlainText(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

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
        AppendJsonString(out, key);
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
    case Json::value_t::number_float: AppendJsonNumber(out, value.get<double>()); return;
    case Json::value_t::string: AppendJsonString(out, value.get_ref<const std::string&>()); return;
    default: out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  if (IsPlainText(text)) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendJsonNumber(std::string& out, double number) {
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  AppendShortestNumber(out, number);
}

std::string JsonLine(const nlohmann::ordered_json& value) {
  std::string out;
  Append(out, value);
  return out + "\n";
}

}  // namespace zolt::cli
