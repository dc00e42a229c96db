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
    if (!(phase.duration > 0.0)) continue;
    for (const double t : SampleTimes(phase)) {
      const CurvePoint point{std::abs(VelocityAt(phase, t)) * basis.velocityToShown,
                             std::abs(basis.safetyFactor * ForceAt(basis.cycle, phase, t))};
      figure.trace.push_back(point);
      if (std::isfinite(point.x)) fastest = std::max(fastest, point.x);
    }
  }
  figure.xMax = fastest > 0.0 ? 1.25 * fastest : 1.0;

  if (basis.busVoltage > 0.0) {
    const auto limitAt = [&](double v) {
      return CurvePoint{
          v, LimitForce(basis.kind, basis.constants, basis.peakCurrentRating, basis.busVoltage, v)};
    };
    // The limit is drawn on to the speed where the back EMF takes the whole bus and no force is
    // left, √2·U/Ke, as a motor's force–speed curve is; the curve holds that point itself.
    const double noForce =
        std::sqrt(2.0) * basis.busVoltage / basis.constants.backEmfConstant * basis.velocityToShown;
    const bool endsInView = std::isfinite(noForce) && noForce > 0.0;
    if (endsInView) figure.xMax = std::max(figure.xMax, 1.05 * noForce);
    for (int k = 0; k <= kLimitSamples; ++k) {
      const double v = figure.xMax * k / kLimitSamples;
      if (endsInView && v > noForce && figure.limit.back().x < noForce)
        figure.limit.push_back(limitAt(noForce));
      figure.limit.push_back(limitAt(v));
    }
  }

  double highest = std::max(
      {LargestY(figure.trace), LargestY(figure.limit), row.continuousRating, row.peakRating});
  if (!std::isfinite(highest) || !(highest > 0.0)) highest = 1.0;
  figure.yMax = 1.1 * highest;
  return figure;
}

}  // namespace zolt
