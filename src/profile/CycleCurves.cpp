/*
 * Turns a motion cycle into plot corners, laying the phases end to end so each starts where the
 * previous duration ended. The velocity curve samples jerk ramps densely and joins the rest with
 * straight lines. The load curve keeps only the corners where the force changes slope.
 * FitCurveRanges then sets the ranges from those corners.
 */
#include "profile/CycleCurves.h"

#include <algorithm>
#include <cmath>

namespace zolt {
namespace {

// Samples f over [t0 + from, t0 + to] of a phase, both ends included.
template <typename Value>
void Sample(CurveData& curve, double t0, double from, double to, int points, Value value) {
  for (int i = 0; i < points; ++i) {
    // The last sample is set to `to` itself, so rounding never leaves a gap; from 0 to 0.1 with 3
    // points gives 0, 0.05, 0.1.
    const double t = i + 1 == points ? to : from + (to - from) * i / (points - 1);
    curve.corners.push_back({t0 + t, value(t)});
  }
}

}  // namespace

CurveData CycleVelocityCurve(const MotionCycle& cycle) {
  CurveData curve;
  double t0 = 0.0;
  for (const CyclePhase& phase : cycle.phases) {
    const auto velocity = [&phase](double t) { return VelocityAt(phase, t); };
    const double T = phase.duration;
    const double Tj = phase.jerkTime;
    // Only the ramps are sampled; the stretch between them is drawn as the straight line joining
    // their inner ends.
    if (phase.peakAcceleration != 0.0 && Tj > 0.0) {
      Sample(curve, t0, 0.0, Tj, kPointsPerRamp, velocity);
      Sample(curve, t0, T - Tj, T, kPointsPerRamp, velocity);
    } else {
      Sample(curve, t0, 0.0, T, 2, velocity);
    }
    t0 += T;
  }
  return curve;
}

CurveData CycleLoadCurve(const MotionCycle& cycle, double safetyFactor) {
  CurveData curve;
  double t0 = 0.0;
  for (const CyclePhase& phase : cycle.phases) {
    const double T = phase.duration;
    // A zero-length phase adds no corners.
    if (T > 0.0) {
      const bool accelerates = phase.peakAcceleration != 0.0;
      const double scale = accelerates ? safetyFactor : 1.0;
      const auto force = [&](double t) { return scale * ForceAt(cycle, phase, t); };
      // The force is linear between the ends of the ramps.
      const double Tj = accelerates ? std::min(phase.jerkTime, T / 2.0) : 0.0;
      if (Tj > 0.0) {
        for (const double t : {0.0, Tj, T - Tj, T}) curve.corners.push_back({t0 + t, force(t)});
      } else {
        for (const double t : {0.0, T}) curve.corners.push_back({t0 + t, force(t)});
      }
    }
    t0 += T;
  }
  return curve;
}

void FitCurveRanges(CurveData& curve) {
  curve.xMin = 0.0;
  curve.xMax = curve.corners.empty() ? 0.0 : curve.corners.back().x;
  if (curve.corners.empty()) return;
  const auto [lowest, highest] =
      std::minmax_element(curve.corners.begin(), curve.corners.end(),
                          [](const CurvePoint& a, const CurvePoint& b) { return a.y < b.y; });
  const double span = highest->y - lowest->y;
  const double level = std::fabs(highest->y);
  // The margin is 10 % of the span, or of |value| for a flat curve, else 1: a flat −5 gives −5.5
  // to −4.5, and an all-zero curve −1 to 1.
  const double margin = span > 0.0 ? 0.1 * span : level > 0.0 ? 0.1 * level : 1.0;
  curve.yMin = lowest->y - margin;
  curve.yMax = highest->y + margin;
}

}  // namespace zolt
