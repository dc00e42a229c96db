/*
 * Turns one comparison row into the points of its force-velocity figure: the cycle's trace,
 * sampled phase by phase, then the bus-voltage limit curve, then axis ranges that hold both along
 * with the two ratings. The trace has to come first, because its fastest velocity sets xMax, and
 * the limit curve is sampled across exactly that range.
 */
#include <algorithm>
#include <cmath>

#include "check/BusVoltageCheck.h"
#include "pages/ComparisonRow.h"

namespace zolt {
namespace {

// Samples per phase of the trace and of the whole limit curve: smooth at any window size.
constexpr int kTraceSamples = 32;
constexpr int kLimitSamples = 128;

// Times within a phase: evenly spread, and the corners of its jerk ramps, in order.
std::vector<double> SampleTimes(const CyclePhase& phase) {
  std::vector<double> times;
  for (int k = 0; k <= kTraceSamples; ++k) times.push_back(phase.duration * k / kTraceSamples);
  // Only a ramp strictly inside the phase adds corners. In a 0.32 s phase (even samples every 0.01
  // s) a jerkTime of 0.105 adds 0.105 and 0.215, which the sort places between 0.10 and 0.11 and
  // between 0.21 and 0.22.
  if (phase.jerkTime > 0.0 && phase.jerkTime < phase.duration) {
    times.push_back(phase.jerkTime);
    times.push_back(phase.duration - phase.jerkTime);
  }
  std::sort(times.begin(), times.end());
  return times;
}

double LargestY(const std::vector<CurvePoint>& points) {
  double largest = 0.0;
  for (const CurvePoint& point : points) largest = std::max(largest, point.y);
  return largest;
}

}  // namespace

ForceVelocityFigure ForceVelocityOf(const ComparisonRow& row) {
  const ForceVelocityBasis& basis = row.figure;
  ForceVelocityFigure figure;
  figure.continuousRating = row.continuousRating;
  figure.peakRating = row.peakRating;

  double fastest = 0.0;
  for (const CyclePhase& phase : basis.cycle.phases) {
    // Skips phases whose duration is zero, negative or NaN, which have no span of time to sample.
    if (!(phase.duration > 0.0)) continue;
    for (const double t : SampleTimes(phase)) {
      const CurvePoint point{std::abs(VelocityAt(phase, t)) * basis.velocityToShown,
                             std::abs(basis.safetyFactor * ForceAt(basis.cycle, phase, t))};
      figure.trace.push_back(point);
      // An infinite velocity stays in the trace but cannot set the range, so xMax stays finite.
      if (std::isfinite(point.x)) fastest = std::max(fastest, point.x);
    }
  }
  // Example: a fastest |v| of 2 m/s gives xMax 2.5. With no positive velocity the range falls back
  // to 1.
  figure.xMax = fastest > 0.0 ? 1.25 * fastest : 1.0;

  if (basis.busVoltage > 0.0) {
    for (int k = 0; k <= kLimitSamples; ++k) {
      const double v = figure.xMax * k / kLimitSamples;
      figure.limit.push_back({v, LimitForce(basis.kind, basis.constants, basis.peakCurrentRating,
                                            basis.busVoltage, v)});
    }
  }

  double highest = std::max(
      {LargestY(figure.trace), LargestY(figure.limit), row.continuousRating, row.peakRating});
  // Example: a largest value of 400 N gives yMax 440. A highest that is NaN, infinite or not
  // positive gives yMax 1.1.
  if (!std::isfinite(highest) || !(highest > 0.0)) highest = 1.0;
  figure.yMax = 1.1 * highest;
  return figure;
}

}  // namespace zolt
