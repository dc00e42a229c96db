#pragma once

#include "profile/MotionCycle.h"
#include "profile/ProfileCurves.h"

namespace zolt {

// Points per jerk ramp of the velocity curve, which is a parabola there.
inline constexpr int kPointsPerRamp = 17;

// Velocity against time over the whole cycle, SI units; ranges not yet set.
CurveData CycleVelocityCurve(const MotionCycle& cycle);

// The force the motor applies against time, as the load plot draws it: the phases that
// accelerate times the safety factor, cruise and dwell as they are. Ranges not yet set.
CurveData CycleLoadCurve(const MotionCycle& cycle, double safetyFactor);

// Time from 0 to the last point; values from the lowest to the highest point with a margin of a
// tenth of their span on both sides (when all are equal: a tenth of the value, or 1 about 0).
void FitCurveRanges(CurveData& curve);

}  // namespace zolt
