/*
 * Turns a catalogue motor record into the constants and thermal model the checks use, then runs
 * the bus voltage and winding temperature checks that the user's conditions switch on. Each check
 * that runs records its value and can only clear the shared pass flag, which starts true.
 */
#include "check/MotorChecks.h"

#include "check/BusVoltageCheck.h"

namespace zolt {

MotorConstants MotorConstantsOf(const MotorRecord& motor) {
  MotorConstants constants;
  constants.forceConstant = motor.forceConstant;
  constants.backEmfConstant = motor.backEmfConstant;
  constants.resistance = motor.resistance;
  constants.inductance = motor.inductance;
  // The record holds one value for both, so both fields take it.
  constants.cycleLengthMm = motor.cycleLengthOrPoles;
  constants.poleNumber = motor.cycleLengthOrPoles;
  return constants;
}

std::optional<WindingThermalModel> WindingThermalOf(const MotorRecord& motor) {
  // A thermal resistance that is zero, negative or NaN gives no model, so that motor skips the
  // thermal check even when an ambient is set.
  if (!(motor.thermalResistance > 0.0)) return std::nullopt;
  return WindingThermalModel{motor.resistance, motor.forceConstant, motor.thermalResistance,
                             motor.thermalTimeConstant};
}

MotorCheckResults RunMotorChecks(const MotionCycle& cycle, double safetyFactor,
                                 const MotorRecord& motor, double requiredBusVoltage,
                                 const CheckConditions& conditions) {
  MotorCheckResults results;
  if (conditions.VoltageActive()) {
    const BusVoltageCheck voltage = CheckBusVoltage(requiredBusVoltage, conditions.busVoltage);
    results.voltageUse = voltage.use;
    // Without an active voltage check, passes stays true and only the thermal result can change
    // it.
    results.passes = voltage.passes;
  }
  const std::optional<WindingThermalModel> thermal = WindingThermalOf(motor);
  if (conditions.ambient && thermal) {
    const double temperature =
        WindingTemperature(cycle, safetyFactor, *thermal, *conditions.ambient);
    // A record limit of 0 or less falls back to the default of 130 °C.
    const double limit = motor.maxWindingTemperature > 0.0 ? motor.maxWindingTemperature
                                                           : kDefaultMaxWindingTemperature;
    results.windingTemperature = temperature;
    results.passes = results.passes && temperature <= limit;
  }
  return results;
}

}  // namespace zolt
