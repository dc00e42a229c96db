#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/InterfaceLanguage.h"

namespace zolt {

// A check a motor can fail, in the order the comparison lists them.
enum class FailedCheck { Continuous, Peak, Voltage, Thermal };
inline constexpr std::array<FailedCheck, 4> kFailedChecks = {
    FailedCheck::Continuous, FailedCheck::Peak, FailedCheck::Voltage, FailedCheck::Thermal};

// "continuous", "peak", "voltage", "thermal": the words of the JSON "failed" list, the same in
// both languages.
std::string_view FailedCheckKey(FailedCheck check);
// The word the table and the CSV show, in the language.
std::string_view FailedCheckText(FailedCheck check, InterfaceLanguage language);

// The columns of the comparison table, in the order shown.
enum class ComparisonColumn {
  Motor,
  Family,
  Verdict,
  RmsUse,
  PeakUse,
  BusVoltage,  // the required DC bus voltage
  VoltageUse,
  WindingTemperature,
  RegenEnergy,
  MovingMass,  // Coil Weight or Rotor Inertia
  ContinuousCurrent,
  PeakCurrent,
  Failed,
};
inline constexpr int kComparisonColumnCount = 13;

// The heading with its unit, as the page writes its labels ("RMS Use (%)", "Coil Weight (kg)").
std::string ComparisonHeading(ComparisonColumn column, InterfaceLanguage language, bool rotary);

// "Suitable" / "Not suitable" in the language.
std::string_view VerdictText(bool suitable, InterfaceLanguage language);

}  // namespace zolt
