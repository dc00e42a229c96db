#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "controls/PageControls.h"
#include "database/MotorKind.h"

namespace zolt {

// How a sizing page arranges its fields: which label, field and unit share a row, and the names
// a row goes by outside the window (the command-line option that types into it, the key it
// carries in reports). Units never change with the interface language.

// One row of the "Conditions" group.
struct ConditionRow {
  std::string_view option;  // "--max-velocity"
  std::string_view key;     // "max_velocity"
  ControlId label;
  ControlId entry;         // the field the option types into
  bool entryIsCalculated;  // rotary payload: no entry field; the Calculator button stands there
  ControlId calculated;
  std::string_view unit;
};

// A field the program writes, with its label and unit.
struct ShownField {
  std::string_view key;
  ControlId label;
  ControlId field;
  std::string_view unit;
};

// An entry of the "Suitable Motor" group that the motor checks read.
struct CheckEntry {
  std::string_view option;  // "--bus-voltage"
  std::string_view key;     // "bus_voltage"
  ControlId label;
  ControlId entry;
  std::string_view unit;
};

// The rows in page order: the eight of every page, then the motion of a real axis (the rotary
// page has no incline).
std::span<const ConditionRow> ConditionRows(MotorKind kind);
// The row a command-line option types into, nullptr when the page has none.
const ConditionRow* FindConditionRow(MotorKind kind, std::string_view option);
// The rows of ConditionRows whose ids differ between the pages.
inline constexpr std::size_t kTimeRow = 2;
inline constexpr std::size_t kDistanceRow = 3;
inline constexpr std::size_t kPayloadRow = 4;
// "Calculated Result (Payload Only)": required RMS and peak, the four times, then the peak
// acceleration and jerk of an S-curve.
std::span<const ShownField> ResultFields(MotorKind kind);
// The ten motor fields in the order of MotorKeys(kind), which gives their keys (left empty here).
std::span<const ShownField> MotorFields(MotorKind kind);
// "Calculated Motor Value For Application": today's five, then the three of the checks.
std::span<const ShownField> ApplicationFields(MotorKind kind);
// The fields of ApplicationFields whose ids differ between the pages.
inline constexpr std::size_t kSafetyRmsField = 0;
inline constexpr std::size_t kSafetyPeakField = 1;
// Application values the window leaves out: the regeneration's peak and mean power.
std::span<const ShownField> ApplicationDetailFields();
// Bus Voltage and Ambient Temperature, the same on both pages.
std::span<const CheckEntry> CheckEntries();

}  // namespace zolt
