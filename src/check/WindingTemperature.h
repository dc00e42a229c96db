#pragma once

#include "profile/MotionCycle.h"

namespace zolt {

// Temperature coefficient of copper's resistance, 1/K, about 25 °C.
inline constexpr double kCopperTemperatureCoefficient = 0.00393;
// The temperature at which the catalogue states the phase resistance, °C.
inline constexpr double kResistanceReferenceTemperature = 25.0;
// The winding limit of a motor whose file gives none, °C.
inline constexpr double kDefaultMaxWindingTemperature = 130.0;

// The winding as one thermal node: C·dT/dt = P25(t)·(1 + α·(T − 25)) − (T − T_amb)/R_th, with
// the copper loss at 25 °C P25(t) = 3·R·(SF·F(t)/Kf)² and C = τ/R_th.
struct WindingThermalModel {
  double resistance = 0.0;         // R, phase, ohm at 25 °C
  double forceConstant = 0.0;      // Kf or Kt
  double thermalResistance = 0.0;  // R_th, K/W, winding to ambient
  double timeConstant = 0.0;       // τ, s; 0 when unknown
};

// The winding temperature in the periodic steady state of the cycle at safety factor SF, °C.
// Without a time constant: the steady state of the mean loss. With one: the highest temperature
// of the exact periodic solution. Thermal runaway (α·R_th·P25 ≥ 1 in the mean) gives +infinity.
double WindingTemperature(const MotionCycle& cycle, double safetyFactor,
                          const WindingThermalModel& motor, double ambient);

}  // namespace zolt
