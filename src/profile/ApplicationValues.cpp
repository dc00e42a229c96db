#include "profile/ApplicationValues.h"

#include <cmath>

namespace zolt {
namespace {

// The constants as the sizing formulas have always used them, not full-precision 2*pi and pi.
constexpr double kTwoPi = 6.283185308;
constexpr double kPi = 3.141592654;

}  // namespace

ApplicationValues ComputeLinearApplicationValues(double safetyRms, double safetyPeak,
                                                 const MotorConstants& motor, double v) {
  ApplicationValues values;
  values.safetyRms = safetyRms;
  values.safetyPeak = safetyPeak;
  values.continuousCurrent = safetyRms / motor.forceConstant;
  const double peakCurrent = safetyPeak / motor.forceConstant;
  values.peakCurrent = peakCurrent;
  const double cycleLength = motor.cycleLengthMm / 1000.0;
  const double reactance = (((v * kTwoPi) / cycleLength) * motor.inductance) / 1000.0;
  const double X = reactance * reactance;
  const double Z = std::sqrt(motor.resistance * motor.resistance + X);
  const double root2 = std::sqrt(2.0);
  values.busVoltage = (root2 * peakCurrent) * (0.75 * Z) + (motor.backEmfConstant / root2) * v;
  return values;
}

ApplicationValues ComputeRotaryApplicationValues(double safetyRms, double safetyPeak,
                                                 const MotorConstants& motor, double v) {
  ApplicationValues values;
  values.safetyRms = safetyRms;
  values.safetyPeak = safetyPeak;
  values.continuousCurrent = safetyRms / motor.forceConstant;
  const double peakCurrent = safetyPeak / motor.forceConstant;
  values.peakCurrent = peakCurrent;
  const double reactance =
      ((((v / 360.0) * kTwoPi) * (motor.poleNumber * 0.5)) * motor.inductance) / 1000.0;
  const double X = reactance * reactance;
  const double Z = std::sqrt(motor.resistance * motor.resistance + X);
  const double root2 = std::sqrt(2.0);
  values.busVoltage =
      ((motor.backEmfConstant / root2) * v * kPi) / 180.0 + (root2 * peakCurrent) * (0.75 * Z);
  return values;
}

}  // namespace zolt
