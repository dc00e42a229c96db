#pragma once

#include "profile/MotionCycle.h"

namespace zolt {

// What a braking resistor must take: the power the motor returns to the bus,
// p(t) = −SF·F(t)·v(t) − 3·R·(SF·F(t)/Kf)², counted where it is positive.
struct Regeneration {
  double energy = 0.0;     // J per cycle
  double peakPower = 0.0;  // W
  double meanPower = 0.0;  // W, the energy over the cycle duration
};

// R at 25 °C. Rotary: torque in N-m and velocity in rad/s. A force constant that is not positive
// gives not-a-number values.
Regeneration ComputeRegeneration(const MotionCycle& cycle, double safetyFactor, double resistance,
                                 double forceConstant);

}  // namespace zolt
