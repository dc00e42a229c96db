/*
 * Holds the tables that tie each page field to its control ids and unit label, and for entered and
 * computed fields also to a command-line option or key. Callers get them as spans chosen by
 * MotorKind. The linear and rotary tables line up row for row, except that the rotary conditions
 * have no incline row. s_curve therefore sits at index 9 on the linear page and at 8 on the rotary
 * one. Conditions should be found by option or by the positions checked below, never by a fixed
 * index past payload.
 */
#include "pages/PageFields.h"

#include <array>

#include "controls/ControlIds.h"

namespace zolt {
namespace {

namespace id = ids;

// Units are not translated: both languages show the same unit labels.
constexpr std::array<ConditionRow, 10> kLinearConditions{{
    {"--max-velocity", "max_velocity", id::kMaxVelocityLabel, id::kMaxVelocityEntry, false,
     id::kMaxVelocityCalculated, "m/s"},
    {"--max-acceleration", "max_acceleration", id::kMaxAccelerationLabel, id::kMaxAccelerationEntry,
     false, id::kMaxAccelerationCalculated, "m/s/s"},
    {"--travel-time", "travel_time", id::kTravelTimeLabel, id::kTravelTimeEntry, false,
     id::kTravelTimeCalculated, "s"},
    {"--travel-distance", "travel_distance", id::kTravelDistanceLabel, id::kTravelDistanceEntry,
     false, id::kTravelDistanceCalculated, "m"},
    {"--payload", "payload", id::kPayloadLabel, id::kPayloadMassEntry, false,
     id::kPayloadMassCalculated, "kg"},
    {"--dwell-time", "dwell_time", id::kDwellTimeLabel, id::kDwellTimeEntry, false,
     id::kDwellTimeCalculated, "s"},
    {"--friction", "friction", id::kFrictionLabel, id::kFrictionEntry, false,
     id::kFrictionCalculated, "N"},
    {"--opposing", "opposing", id::kOpposingLabel, id::kOpposingEntry, false,
     id::kOpposingCalculated, "N"},
    {"--incline", "incline", id::kInclineLabel, id::kInclineEntry, false, id::kInclineCalculated,
     "deg"},
    {"--s-curve", "s_curve", id::kSCurveLabel, id::kSCurveEntry, false, id::kSCurveCalculated, "%"},
}};

// The rotary rows keep the linear option and key strings, so one option names the field on either
// page. The time and distance rows switch to the rotation label and entry controls, and the motion
// units change to degrees.
constexpr std::array<ConditionRow, 9> kRotaryConditions{{
    {"--max-velocity", "max_velocity", id::kMaxVelocityLabel, id::kMaxVelocityEntry, false,
     id::kMaxVelocityCalculated, "deg/s"},
    {"--max-acceleration", "max_acceleration", id::kMaxAccelerationLabel, id::kMaxAccelerationEntry,
     false, id::kMaxAccelerationCalculated, "deg/s/s"},
    {"--travel-time", "travel_time", id::kRotationTimeLabel, id::kRotationTimeEntry, false,
     id::kRotationTimeCalculated, "s"},
    {"--travel-distance", "travel_distance", id::kRotationAngleLabel, id::kRotationAngleEntry,
     false, id::kRotationAngleCalculated, "deg"},
    // The rotary page has no payload entry: the inertia calculator writes the Calculated field,
    // and the profile calculation reads it from there.
    {"--payload", "payload", id::kPayloadLabel, id::kPayloadInertiaCalculated, true,
     id::kPayloadInertiaCalculated, "kg-m^2"},
    {"--dwell-time", "dwell_time", id::kDwellTimeLabel, id::kDwellTimeEntry, false,
     id::kDwellTimeCalculated, "s"},
    {"--friction", "friction", id::kFrictionLabel, id::kFrictionEntry, false,
     id::kFrictionCalculated, "N-m"},
    {"--opposing", "opposing", id::kOpposingLabel, id::kOpposingEntry, false,
     id::kOpposingCalculated, "N-m"},
    {"--s-curve", "s_curve", id::kSCurveLabel, id::kSCurveEntry, false, id::kSCurveCalculated, "%"},
}};

// Result rows carry a key but no command-line option, unlike the condition rows.
constexpr std::array<ShownField, 8> kLinearResults{{
    {"required_rms", id::kRequiredRmsLabel, id::kRequiredRms, "N"},
    {"required_peak", id::kRequiredPeakLabel, id::kRequiredPeak, "N"},
    {"accel_time", id::kAccelTimeLabel, id::kAccelTime, "s"},
    {"cruise_time", id::kCruiseTimeLabel, id::kCruiseTime, "s"},
    {"decel_time", id::kDecelTimeLabel, id::kDecelTime, "s"},
    {"cycle_time", id::kCycleTimeLabel, id::kCycleTime, "s"},
    {"peak_acceleration", id::kPeakAccelerationLabel, id::kPeakAcceleration, "m/s/s"},
    {"jerk", id::kJerkLabel, id::kJerk, "m/s/s/s"},
}};

// These rows have the same keys and control ids as the linear results; only the force and motion
// units differ.
constexpr std::array<ShownField, 8> kRotaryResults{{
    {"required_rms", id::kRequiredRmsLabel, id::kRequiredRms, "N-m"},
    {"required_peak", id::kRequiredPeakLabel, id::kRequiredPeak, "N-m"},
    {"accel_time", id::kAccelTimeLabel, id::kAccelTime, "s"},
    {"cruise_time", id::kCruiseTimeLabel, id::kCruiseTime, "s"},
    {"decel_time", id::kDecelTimeLabel, id::kDecelTime, "s"},
    {"cycle_time", id::kCycleTimeLabel, id::kCycleTime, "s"},
    {"peak_acceleration", id::kPeakAccelerationLabel, id::kPeakAcceleration, "deg/s/s"},
    {"jerk", id::kJerkLabel, id::kJerk, "deg/s/s/s"},
}};

// In the order of the catalogue keys; the key of each is MotorKeys(kind)[i].
constexpr std::array<ShownField, 10> kLinearMotor{{
    {"", id::kContinuousRatingLabel, id::kContinuousRating, "N"},
    {"", id::kPeakRatingLabel, id::kPeakRating, "N"},
    {"", id::kContinuousCurrentLabel, id::kContinuousCurrent, "Arms"},
    {"", id::kPeakCurrentLabel, id::kPeakCurrent, "Arms"},
    {"", id::kInductanceLabel, id::kInductance, "mH"},
    {"", id::kResistanceLabel, id::kResistance, "Ohm"},
    {"", id::kForceConstantLabel, id::kForceConstant, "N/Arms"},
    {"", id::kBackEmfLabel, id::kBackEmf, "V/(m/s)"},
    {"", id::kCoilWeightLabel, id::kCoilWeight, "kg"},
    {"", id::kCoilLengthLabel, id::kCoilLength, "mm"},
}};

// Every rotary motor row uses the same value control as the linear row at that index. The rotor
// inertia is shown in the kCoilWeight control, under its own label.
constexpr std::array<ShownField, 10> kRotaryMotor{{
    {"", id::kContinuousRatingLabel, id::kContinuousRating, "N-m"},
    {"", id::kPeakRatingLabel, id::kPeakRating, "N-m"},
    {"", id::kContinuousCurrentLabel, id::kContinuousCurrent, "Arms"},
    {"", id::kPeakCurrentLabel, id::kPeakCurrent, "Arms"},
    {"", id::kInductanceLabel, id::kInductance, "mH"},
    {"", id::kResistanceLabel, id::kResistance, "Ohm"},
    {"", id::kForceConstantLabel, id::kForceConstant, "N-m/Arms"},
    {"", id::kBackEmfLabel, id::kBackEmf, "V/(rad/s)"},
    {"", id::kRotorInertiaLabel, id::kCoilWeight, "kg-m^2"},
    {"", id::kCoilLengthLabel, id::kCoilLength, "mm"},
}};

// Order matters here: kSafetyRmsField and kSafetyPeakField index into this table, as the
// static_asserts below check.
constexpr std::array<ShownField, 8> kLinearApplication{{
    {"safety_rms", id::kSafetyRmsLabel, id::kSafetyRmsLinear, "N"},
    {"safety_peak", id::kSafetyPeakLabelLinear, id::kSafetyPeakLinear, "N"},
    {"continuous_current", id::kAppContinuousCurrentLabel, id::kAppContinuousCurrent, "Arms"},
    {"peak_current", id::kAppPeakCurrentLabel, id::kAppPeakCurrent, "Arms"},
    {"bus_voltage", id::kBusVoltageLabel, id::kBusVoltage, "V"},
    {"voltage_use", id::kVoltageUseLabel, id::kVoltageUse, "%"},
    {"winding_temperature", id::kWindingTemperatureLabel, id::kWindingTemperature, "°C"},
    {"regen_energy", id::kRegenEnergyLabel, id::kRegenEnergy, "J/cycle"},
}};

// This table differs from the linear one only in the two safety rows, which have their own ids and
// units. The other six rows are identical.
constexpr std::array<ShownField, 8> kRotaryApplication{{
    {"safety_rms", id::kSafetyRmsLabel, id::kSafetyRmsRotary, "N-m"},
    {"safety_peak", id::kSafetyPeakLabelRotary, id::kSafetyPeakRotary, "N-m"},
    {"continuous_current", id::kAppContinuousCurrentLabel, id::kAppContinuousCurrent, "Arms"},
    {"peak_current", id::kAppPeakCurrentLabel, id::kAppPeakCurrent, "Arms"},
    {"bus_voltage", id::kBusVoltageLabel, id::kBusVoltage, "V"},
    {"voltage_use", id::kVoltageUseLabel, id::kVoltageUse, "%"},
    {"winding_temperature", id::kWindingTemperatureLabel, id::kWindingTemperature, "°C"},
    {"regen_energy", id::kRegenEnergyLabel, id::kRegenEnergy, "J/cycle"},
}};

// A single table serves both kinds, since both regeneration powers are in watts on either page.
constexpr std::array<ShownField, 2> kApplicationDetails{{
    {"regen_peak_power", id::kRegenPeakPowerLabel, id::kRegenPeakPower, "W"},
    {"regen_mean_power", id::kRegenMeanPowerLabel, id::kRegenMeanPower, "W"},
}};

// The bus_voltage key here repeats the one in the application tables, but the two rows name
// different controls, so a lookup by key must know which table it searches.
constexpr std::array<CheckEntry, 2> kCheckEntries{{
    {"--bus-voltage", "bus_voltage", id::kBusVoltageEntryLabel, id::kBusVoltageEntry, "V"},
    {"--ambient", "ambient_temperature", id::kAmbientLabel, id::kAmbientEntry, "°C"},
}};

// The positions PageFields.h names hold the rows of those names on both pages.
static_assert(kLinearConditions[kTimeRow].key == "travel_time" &&
              kRotaryConditions[kTimeRow].key == "travel_time");
static_assert(kLinearConditions[kDistanceRow].key == "travel_distance" &&
              kRotaryConditions[kDistanceRow].key == "travel_distance");
// Payload must sit at the same index on both pages, even though the rotary row's entry is its
// Calculated control.
static_assert(kLinearConditions[kPayloadRow].key == "payload" &&
              kRotaryConditions[kPayloadRow].key == "payload");
static_assert(kLinearApplication[kSafetyRmsField].key == "safety_rms" &&
              kRotaryApplication[kSafetyRmsField].key == "safety_rms");
static_assert(kLinearApplication[kSafetyPeakField].key == "safety_peak" &&
              kRotaryApplication[kSafetyPeakField].key == "safety_peak");

}  // namespace

// The linear array is converted to a span explicitly so that both arms of the conditional share a
// type; the rotary array then converts to that span.
std::span<const ConditionRow> ConditionRows(MotorKind kind) {
  return kind == MotorKind::Linear ? std::span<const ConditionRow>(kLinearConditions)
                                   : kRotaryConditions;
}

// Searches the kind's rows by exact option text. The result points into a static table and stays
// valid for the program's life. It is nullptr for an unknown option or for one the kind lacks,
// such as --incline on the rotary page.
const ConditionRow* FindConditionRow(MotorKind kind, std::string_view option) {
  for (const ConditionRow& row : ConditionRows(kind)) {
    if (row.option == option) return &row;
  }
  return nullptr;
}

std::span<const ShownField> ResultFields(MotorKind kind) {
  return kind == MotorKind::Linear ? std::span<const ShownField>(kLinearResults) : kRotaryResults;
}

// Either kind yields ten rows, in the same order of fields.
std::span<const ShownField> MotorFields(MotorKind kind) {
  return kind == MotorKind::Linear ? std::span<const ShownField>(kLinearMotor) : kRotaryMotor;
}

std::span<const ShownField> ApplicationFields(MotorKind kind) {
  return kind == MotorKind::Linear ? std::span<const ShownField>(kLinearApplication)
                                   : kRotaryApplication;
}

// These two tables are not split by kind; both pages get the same span.
std::span<const ShownField> ApplicationDetailFields() { return kApplicationDetails; }

std::span<const CheckEntry> CheckEntries() { return kCheckEntries; }

}  // namespace zolt
