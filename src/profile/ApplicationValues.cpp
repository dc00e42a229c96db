/*
 * Turns motor constants, a top speed and two safety force figures into the currents and bus
 * voltage an application needs. A linear or rotary phase model gives the impedance and back EMF at
 * that speed. Compose divides the forces by the force constant to get the currents, then feeds the
 * peak current and the model to RequiredBusVoltage.
 */
#include "profile/ApplicationValues.h"

#include <cmath>

namespace zolt {
namespace {

// The constants as the sizing formulas have always used them, not full-precision 2*pi and pi.
constexpr double kTwoPi = 6.283185308;
constexpr double kPi = 3.141592654;

// The reactance comes from the motor's electrical speed.
double Impedance(const MotorConstants& motor, double reactance) {
  // Z = √(R² + X²): R 3 ohm and X 4 ohm give 5 ohm.
  const double X = reactance * reactance;
  return std::sqrt(motor.resistance * motor.resistance + X);
}

ApplicationValues Compose(double safetyRms, double safetyPeak, const MotorConstants& motor,
                          const PhaseVoltageModel& model) {
  ApplicationValues values;
  values.safetyRms = safetyRms;
  values.safetyPeak = safetyPeak;
  values.continuousCurrent = safetyRms / motor.forceConstant;
  // peakCurrent is set before busVoltage, which is built from it.
  values.peakCurrent = safetyPeak / motor.forceConstant;
  values.busVoltage = RequiredBusVoltage(values.peakCurrent, model);
  return values;
}

}  // namespace

PhaseVoltageModel LinearPhaseVoltageModel(const MotorConstants& motor, double v) {
  const double cycleLength = motor.cycleLengthMm / 1000.0;
  // The electrical frequency v/cycle length, times 2π, times L in H: 1 m/s over a 32 mm cycle is
  // 31.25 Hz, about 196.35 rad/s, so 10 mH gives about 1.96 ohm.
  const double reactance = (((v * kTwoPi) / cycleLength) * motor.inductance) / 1000.0;
  return {Impedance(motor, reactance), (motor.backEmfConstant / std::sqrt(2.0)) * v};
}

PhaseVoltageModel RotaryPhaseVoltageModel(const MotorConstants& motor, double v) {
  // Converts deg/s to rev/s, multiplies by 2π and by the pole pairs to get electrical rad/s, then
  // applies L scaled from mH to H.
  const double reactance =
      ((((v / 360.0) * kTwoPi) * (motor.poleNumber * 0.5)) * motor.inductance) / 1000.0;
  return {Impedance(motor, reactance),
          ((motor.backEmfConstant / std::sqrt(2.0)) * v * kPi) / 180.0};
}

double RequiredBusVoltage(double peakCurrent, const PhaseVoltageModel& model) {
  // Addition commutes exactly, so the sum's order does not change a digit.
  return (std::sqrt(2.0) * peakCurrent) * (0.75 * model.impedance) + model.backEmf;
}

ApplicationValues ComputeLinearApplicationValues(double safetyRms, double safetyPeak,
                                                 const MotorConstants& motor, double v) {
  return Compose(safetyRms, safetyPeak, motor, LinearPhaseVoltageModel(motor, v));
}

ApplicationValues ComputeRotaryApplicationValues(double safetyRms, double safetyPeak,
                                                 const MotorConstants& motor, double v) {
  return Compose(safetyRms, safetyPeak, motor, RotaryPhaseVoltageModel(motor, v));
}

}  // namespace zolt
