#pragma once

#include "profile/AxisMotion.h"
#include "profile/MoveProfile.h"

namespace zolt {

// RMS and peak of the force (or torque) over a whole cycle.
struct CycleLoads {
  double rms = 0.0;
  double peak = 0.0;
};

// The plain move (AxisMotion at its defaults) keeps the closed forms of ComputeLoadRequirement
// digit for digit; any other motion is computed over its MotionCycle.
CycleLoads ComputeCycleLoads(const MoveProfile& profile, const AxisMotion& motion, double M,
                             double Ff, double Fo);

}  // namespace zolt
