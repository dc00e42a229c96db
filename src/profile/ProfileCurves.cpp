/*
 * Builds the plot data from a MoveProfile whose cycleTime is already set. Corners fall at ta, ta +
 * tc, ta + tc + td and cycleTime, and the axis ranges are written directly.
 */
#include "profile/ProfileCurves.h"

namespace zolt {

CurveData VelocityCurve(const MoveProfile& p, double v) {
  const double ta = p.accelTime;
  const double tc = p.cruiseTime;
  const double td = p.decelTime;
  CurveData curve;
  curve.xMin = 0.0;
  curve.xMax = p.cycleTime;
  // A fifth of v is left below zero and above v.
  curve.yMin = 0.0 - 0.2 * v;
  curve.yMax = 1.2 * v;
  curve.corners = {{0.0, 0.0}, {ta, v}, {ta + tc, v}, {ta + tc + td, 0.0}, {p.cycleTime, 0.0}};
  return curve;
}

LoadLevels PlottedLoadLevels(double safetyFactor, double totalAccelLoad, double totalDecelLoad,
                             double cruiseLoad) {
  // Only the deceleration level is negated. Example: factor 1.5, loads 10 and 8 give 15, cruise,
  // −12.
  return {safetyFactor * totalAccelLoad, cruiseLoad, -(safetyFactor * totalDecelLoad)};
}

CurveData LoadCurve(const MoveProfile& p, const LoadLevels& levels, double Ff, double Fo,
                    double Ps) {
  const double ta = p.accelTime;
  const double tc = p.cruiseTime;
  const double td = p.decelTime;
  CurveData curve;
  curve.xMin = 0.0;
  curve.xMax = p.cycleTime;
  // The range is centred on Ff + Fo, the cruise load, and reaches 1.2·Ps to either side.
  curve.yMin = (-1.2 * Ps + Ff) + Fo;
  curve.yMax = (1.2 * Ps + Ff) + Fo;
  curve.corners = {{0.0, levels.accel},      {ta, levels.accel},      {ta, levels.cruise},
                   {ta + tc, levels.cruise}, {ta + tc, levels.decel}, {ta + tc + td, levels.decel},
                   {ta + tc + td, 0.0},      {p.cycleTime, 0.0}};
  return curve;
}

}  // namespace zolt
