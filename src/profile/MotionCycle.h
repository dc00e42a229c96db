#pragma once

#include <vector>

#include "profile/AxisMotion.h"
#include "profile/MoveProfile.h"

namespace zolt {

// The acceleration pulse of an S-curve phase of duration ta: it ramps for Tj = s·ta/2, holds
// a_pk = a/(1 − s/2) and ramps down for Tj, so that the velocity change stays a·ta. J = a_pk/Tj.
struct SCurvePulse {
  double peakAcceleration = 0.0;
  double jerkTime = 0.0;
  double jerk = 0.0;  // infinite for s = 0
};
SCurvePulse ComputeSCurvePulse(const MoveProfile& profile, double sCurve);

// One phase of a cycle. Within it the motor applies F(t) = M·a(t) + C along the outward
// direction, where a(t) rises linearly from 0 to peakAcceleration over jerkTime, holds, and
// falls back to 0 over the last jerkTime (jerkTime 0: a constant acceleration throughout).
struct CyclePhase {
  double duration = 0.0;
  double startVelocity = 0.0;     // signed; outward is positive
  double velocityChange = 0.0;    // signed; the integral of a(t) over the phase
  double peakAcceleration = 0.0;  // signed; 0 in cruise and dwell
  double jerkTime = 0.0;          // Tj
  double constantForce = 0.0;     // C: friction and opposing load against the motion, plus gravity
};

// The whole periodic motion of the axis and the force it takes, for one moving mass. RMS,
// peak, plots and motor checks all read it.
struct MotionCycle {
  double mass = 0.0;  // M, kg (kg-m² with a profile in radians)
  std::vector<CyclePhase> phases;
};

// The phases of the solved profile (whose dwellTime is set): accelerate, cruise, decelerate,
// dwell, and with a return move the same four back. Ff and Fo oppose the motion in either
// direction and vanish at rest; gravity M·g·sin θ pulls back along the axis at all times.
MotionCycle BuildMotionCycle(const MoveProfile& profile, const AxisMotion& motion, double M,
                             double Ff, double Fo);

// Sum of the phase durations.
double CycleDuration(const MotionCycle& cycle);

// The force at time t within a phase, 0 <= t <= duration.
double ForceAt(const MotionCycle& cycle, const CyclePhase& phase, double t);
// The acceleration at time t within a phase.
double AccelerationAt(const CyclePhase& phase, double t);
// The velocity at time t within a phase.
double VelocityAt(const CyclePhase& phase, double t);

// √(∫F² dt / cycle duration), from the closed form of each phase:
// ∫(M·a + C)² = M²·a_pk²·(T − 4·Tj/3) + 2·M·C·Δv + C²·T.
double CycleRmsForce(const MotionCycle& cycle);

// The largest magnitude of the force over the phases that last; NaN when any level is NaN.
double CyclePeakForce(const MotionCycle& cycle);

}  // namespace zolt
