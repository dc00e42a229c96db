#pragma once

#include <optional>

#include "check/WindingTemperature.h"
#include "database/MotorRecord.h"
#include "profile/ApplicationValues.h"
#include "profile/MotionCycle.h"

namespace zolt {

// What the user asks of a motor beyond its two ratings.
struct CheckConditions {
  double busVoltage = 0.0;        // V; the voltage check runs only above 0
  std::optional<double> ambient;  // °C; the thermal check runs only with one

  bool VoltageActive() const { return busVoltage > 0.0; }
  bool Active() const { return VoltageActive() || ambient.has_value(); }
};

// The active checks of one motor; a value is empty when its check did not run.
struct MotorCheckResults {
  std::optional<double> voltageUse;          // %
  std::optional<double> windingTemperature;  // °C
  bool passes = true;
};

MotorConstants MotorConstantsOf(const MotorRecord& motor);

// The thermal model of a motor whose file gives a thermal resistance.
std::optional<WindingThermalModel> WindingThermalOf(const MotorRecord& motor);

// cycle: the application's motion with the motor's moving mass, before the safety factor.
// requiredBusVoltage: the application's DC bus voltage for this motor.
MotorCheckResults RunMotorChecks(const MotionCycle& cycle, double safetyFactor,
                                 const MotorRecord& motor, double requiredBusVoltage,
                                 const CheckConditions& conditions);

}  // namespace zolt
