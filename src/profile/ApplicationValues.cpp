#include "profile/ApplicationValues.h"

#include <cmath>

namespace zolt {
namespace {

// The constants as the sizing formulas have always used them, not full-precision 2*pi and pi.
constexpr double kTwoPi = 6.283185308;
constexpr double kPi = 3.141592654;

// The currents both loads demand, and the bus voltage: the drop over the phase impedance at the
// peak current plus the back EMF. The reactance comes from the motor's electrical speed.
ApplicationValues Compose(double safetyRms, double safetyPeak, const MotorConstants& motor,
                          double reactance, double backEmf) {
  ApplicationValues values;
  values.safetyRms = safetyRms;
  values.safetyPeak = safetyPeak;
  values.continuousCurrent = safetyRms / motor.forceConstant;
  values.peakCurrent = safetyPeak / motor.forceConstant;
  const double X = reactance * reactance;
  const double Z = std::sqrt(motor.resistance * motor.resistance + X);
  // Addition commutes exactly, so the sum's order does not change a digit.
  values.busVoltage = (std::sqrt(2.0) * values.peakCurrent) * (0.75 * Z) + backEmf;
  return values;
}

}  // namespace

ApplicationValues ComputeLinearApplicationValues(double safetyRms, double safetyPeak,
                                                 const MotorConstants& motor, double v) {
  const double cycleLength = motor.cycleLengthMm / 1000.0;
  const double reactance = (((v * kTwoPi) / cycleLength) * motor.inductance) / 1000.0;
  const double backEmf = (motor.backEmfConstant / std::sqrt(2.0)) * v;
  return Compose(safetyRms, safetyPeak, motor, reactance, backEmf);
}

ApplicationValues ComputeRotaryApplicationValues(double safetyRms, double safetyPeak,
                                                 const MotorConstants& motor, double v) {
  const double reactance =
      ((((v / 360.0) * kTwoPi) * (motor.poleNumber * 0.5)) * motor.inductance) / 1000.0;
  // The back EMF constant is per rad/s; v is in deg/s.
  const double backEmf = ((motor.backEmfConstant / std::sqrt(2.0)) * v * kPi) / 180.0;
  return Compose(safetyRms, safetyPeak, motor, reactance, backEmf);
}

}  // namespace zolt
