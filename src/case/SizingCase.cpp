/*
 * Holds the fixed key lists that name a page's entries in a case, one array per motor kind, and
 * hands out a view of the one that matches the kind.
 */
#include "case/SizingCase.h"

#include <array>

namespace zolt {
namespace {

constexpr std::array<std::string_view, 12> kLinearKeys = {
    "max_velocity", "max_acceleration", "travel_time", "travel_distance",
    "payload",      "dwell_time",       "friction",    "opposing",
    "incline",      "s_curve",          "bus_voltage", "ambient_temperature"};
// The linear keys less "incline", in the same order, so the rotary list has 11 keys to the linear
// 12.
constexpr std::array<std::string_view, 11> kRotaryKeys = {
    "max_velocity", "max_acceleration", "travel_time",        "travel_distance",
    "payload",      "dwell_time",       "friction",           "opposing",
    "s_curve",      "bus_voltage",      "ambient_temperature"};

}  // namespace

std::span<const std::string_view> EntryKeys(MotorKind kind) {
  // The explicit span on one arm gives the conditional one type; the rotary array converts to it.
  return kind == MotorKind::Linear ? std::span<const std::string_view>(kLinearKeys) : kRotaryKeys;
}

}  // namespace zolt
