/*
 * Turns a solved MoveProfile into a list of force phases and evaluates them. BuildMotionCycle
 * derives the S-curve pulse once, and AddMove appends four phases per direction, so a cycle with a
 * return move has eight. The phase fields then feed two kinds of reader: pointwise
 * (AccelerationAt, VelocityAt, ForceAt) and closed-form (CycleRmsForce, CyclePeakForce). The time
 * t given to the pointwise functions is local to the phase and counts from its start.
 */
#include "profile/MotionCycle.h"

#include <cmath>

#include "profile/LargestMagnitude.h"

namespace zolt {
namespace {

// Direction −1 flips the velocity, the acceleration and the resistance term, while gravity keeps
// its sign in both directions and in the dwell.
void AddMove(MotionCycle& cycle, const MoveProfile& profile, double direction,
             const SCurvePulse& pulse, double resistance, double gravity) {
  const double v = direction * profile.maxVelocity;
  const double aPeak = direction * pulse.peakAcceleration;
  const double jerkTime = pulse.jerkTime;
  const double C = direction * resistance + gravity;
  cycle.phases.push_back({profile.accelTime, 0.0, v, aPeak, jerkTime, C});
  cycle.phases.push_back({profile.cruiseTime, v, 0.0, 0.0, 0.0, C});
  cycle.phases.push_back({profile.decelTime, v, -v, -aPeak, jerkTime, C});
  cycle.phases.push_back({profile.dwellTime, 0.0, 0.0, 0.0, 0.0, gravity});
}

}  // namespace

// Example: a = 2, s = 1, ta = 1 gives a_pk = 2/0.5 = 4, Tj = 0.5 and jerk 8. The velocity change
// is a_pk·(ta − Tj) = 4·0.5 = 2 = a·ta, as before.
SCurvePulse ComputeSCurvePulse(const MoveProfile& profile, double sCurve) {
  SCurvePulse pulse;
  // Each phase keeps its duration and velocity change: the pulse that ramps at both ends must
  // hold a higher level to make up for the corners it loses.
  pulse.peakAcceleration = profile.acceleration / (1.0 - sCurve / 2.0);
  // With s = 1 the two ramps take ta/2 each and leave no hold; with s = 0, Tj is 0 and the pulse
  // is the plain rectangle.
  pulse.jerkTime = sCurve * profile.accelTime / 2.0;
  pulse.jerk = pulse.peakAcceleration / pulse.jerkTime;
  return pulse;
}

MotionCycle BuildMotionCycle(const MoveProfile& profile, const AxisMotion& motion, double M,
                             double Ff, double Fo) {
  const SCurvePulse pulse = ComputeSCurvePulse(profile, motion.sCurve);
  // A level axis gets an exact 0.0 gravity term whatever M is, even when M is NaN or infinite.
  const double gravity =
      motion.incline == 0.0 ? 0.0 : M * kStandardGravity * std::sin(motion.incline);
  const double resistance = Ff + Fo;

  MotionCycle cycle;
  cycle.mass = M;
  AddMove(cycle, profile, 1.0, pulse, resistance, gravity);
  if (motion.returnMove) AddMove(cycle, profile, -1.0, pulse, resistance, gravity);
  return cycle;
}

double CycleDuration(const MotionCycle& cycle) {
  double total = 0.0;
  for (const CyclePhase& phase : cycle.phases) total += phase.duration;
  return total;
}

// Example: a_pk = 4, Tj = 0.5, duration 1. At t = 0.25 this gives 2; at t = 0.5 both tests fail
// and it gives 4; at t = 0.75, left = 0.25 and it gives 2.
double AccelerationAt(const CyclePhase& phase, double t) {
  const double Tj = phase.jerkTime;
  if (Tj <= 0.0) return phase.peakAcceleration;
  if (t < Tj) return phase.peakAcceleration * (t / Tj);
  const double left = phase.duration - t;
  if (left < Tj) return phase.peakAcceleration * (left / Tj);
  return phase.peakAcceleration;
}

// Integrates AccelerationAt: a parabola on each ramp and a line in the hold. At or past the end it
// returns startVelocity + velocityChange exactly instead of the formula. With the pulse above, t =
// 0.25 gives 0.25, t = 0.5 gives 1 and t = 0.75 gives 2 − 0.25 = 1.75.
double VelocityAt(const CyclePhase& phase, double t) {
  const double a = phase.peakAcceleration;
  const double Tj = phase.jerkTime;
  const double end = phase.startVelocity + phase.velocityChange;
  if (t >= phase.duration) return end;
  if (Tj <= 0.0) return phase.startVelocity + a * t;
  if (t < Tj) return phase.startVelocity + 0.5 * a * t * t / Tj;
  const double left = phase.duration - t;
  if (left < Tj) return end - 0.5 * a * left * left / Tj;
  // The first ramp contributed a·Tj/2, and the full level acts for t − Tj after it.
  return phase.startVelocity + 0.5 * a * Tj + a * (t - Tj);
}

double ForceAt(const MotionCycle& cycle, const CyclePhase& phase, double t) {
  return cycle.mass * AccelerationAt(phase, t) + phase.constantForce;
}

// The cross term uses ∫a dt = velocityChange. Each ramp contributes a_pk²·Tj/3 rather than
// a_pk²·Tj, which is where the −4Tj/3 comes from. The dwell adds gravity²·T.
double CycleRmsForce(const MotionCycle& cycle) {
  const double M = cycle.mass;
  double integral = 0.0;
  for (const CyclePhase& p : cycle.phases) {
    const double C = p.constantForce;
    integral +=
        M * M * p.peakAcceleration * p.peakAcceleration * (p.duration - 4.0 * p.jerkTime / 3.0) +
        2.0 * M * C * p.velocityChange + C * C * p.duration;
  }
  return std::sqrt(integral / CycleDuration(cycle));
}

double CyclePeakForce(const MotionCycle& cycle) {
  LargestMagnitude peak;
  for (const CyclePhase& p : cycle.phases) {
    // The negated test catches zero, negative and NaN durations alike.
    if (!(p.duration > 0.0)) {
      // A phase that does not last applies no force; NaN still shows through.
      if (std::isnan(p.duration)) peak.Add(p.duration);
      continue;
    }
    // The force is linear in a(t): its extremes are at a = a_pk and, with ramps, at a = 0.
    peak.Add(cycle.mass * p.peakAcceleration + p.constantForce);
    // With ramps the acceleration passes through zero at the phase edges, so the force reaches C
    // itself. Without ramps a constant phase gives M·a_pk + C, and cruise and dwell give C.
    if (p.jerkTime > 0.0) peak.Add(p.constantForce);
  }
  return peak.Value();
}

}  // namespace zolt
