/*
 * Compares the bus voltage an application needs with what the drive gives, and finds the force a
 * motor can still give at a speed from the current that bus can drive through the winding.
 */
#include "check/BusVoltageCheck.h"

#include <algorithm>
#include <cmath>

namespace zolt {

BusVoltageCheck CheckBusVoltage(double requiredBusVoltage, double busVoltage) {
  // busVoltage must be above 0; for example 240 V required from a 320 V bus gives a use of 75 %
  // and a pass.
  return {100.0 * requiredBusVoltage / busVoltage, requiredBusVoltage <= busVoltage};
}

double LimitForce(MotorKind kind, const MotorConstants& motor, double peakCurrentRating,
                  double busVoltage, double v) {
  const double speed = std::abs(v);
  const PhaseVoltageModel model = kind == MotorKind::Linear ? LinearPhaseVoltageModel(motor, speed)
                                                            : RotaryPhaseVoltageModel(motor, speed);
  const double current = (busVoltage - model.backEmf) / (std::sqrt(2.0) * 0.75 * model.impedance);
  // Also 0 when the current is not a number (no impedance and no headroom).
  if (!(current > 0.0)) return 0.0;
  return motor.forceConstant * std::min(peakCurrentRating, current);
}

}  // namespace zolt
