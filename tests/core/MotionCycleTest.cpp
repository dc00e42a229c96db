#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "profile/CycleCurves.h"
#include "profile/CycleLoads.h"
#include "profile/LoadRequirement.h"
#include "profile/MotionCycle.h"
#include "profile/MoveProfileSolver.h"
#include "support/WorkedProfile.h"

namespace zolt {
namespace {

constexpr double kDegree = 3.1415926 / 180.0;
constexpr double g = kStandardGravity;

using testing::WorkedProfile;

// ∫F² dt over the cycle by Simpson's rule on ForceAt: a check of the closed form that shares
// nothing with it but the pointwise force.
double NumericIntegralOfSquare(const MotionCycle& cycle) {
  double sum = 0.0;
  for (const CyclePhase& phase : cycle.phases) {
    const int n = 20000;
    const double h = phase.duration / n;
    for (int i = 0; i <= n; ++i) {
      const double f = ForceAt(cycle, phase, i * h);
      sum += (i == 0 || i == n ? 1.0 : (i % 2 ? 4.0 : 2.0)) * f * f * h / 3.0;
    }
  }
  return sum;
}

struct LevelCase {
  std::string name;
  AxisMotion motion;
  double M, Ff, Fo;
  // Force and duration of each phase with a constant force, in cycle order.
  std::vector<std::pair<double, double>> levels;
  double peak;
};

TEST(MotionCycleTest, ConstantPhasesGiveHandComputedRmsAndPeak) {
  const double up = 10 * g * std::sin(90 * kDegree);
  const double slope = 10 * g * std::sin(30 * kDegree);
  const std::vector<LevelCase> cases = {
      {"plain move: today's three levels and a dwell at 0",
       {},
       10,
       5,
       0,
       {{25, 0.5}, {5, 0.5}, {-15, 0.5}, {0, 0.5}},
       25},
      {"vertical axis: the dwell holds the load against gravity",
       {0, 90 * kDegree, false},
       10,
       0,
       0,
       {{20 + up, 0.5}, {up, 0.5}, {-20 + up, 0.5}, {up, 0.5}},
       20 + up},
      {"30 degrees out and back: gravity hinders the way up and helps the way down",
       {0, 30 * kDegree, true},
       10,
       5,
       0,
       {{25 + slope, 0.5},
        {5 + slope, 0.5},
        {-15 + slope, 0.5},
        {slope, 0.5},
        {-25 + slope, 0.5},
        {-5 + slope, 0.5},
        {15 + slope, 0.5},
        {slope, 0.5}},
       25 + slope},
      {"downhill: braking takes more than accelerating",
       {0, -30 * kDegree, false},
       10,
       5,
       0,
       {{25 - slope, 0.5}, {5 - slope, 0.5}, {-15 - slope, 0.5}, {-slope, 0.5}},
       15 + slope},
      {"an aiding load: the peak is the braking force",
       {0, 0, true},
       1,
       0,
       -50,
       {{2 - 50, 0.5},
        {-50, 0.5},
        {-2 - 50, 0.5},
        {0, 0.5},
        {-2 + 50, 0.5},
        {50, 0.5},
        {2 + 50, 0.5},
        {0, 0.5}},
       52},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const MotionCycle cycle = BuildMotionCycle(WorkedProfile(0.5), c.motion, c.M, c.Ff, c.Fo);
    ASSERT_EQ(cycle.phases.size(), c.levels.size());
    double integral = 0.0;
    double duration = 0.0;
    for (std::size_t i = 0; i < c.levels.size(); ++i) {
      EXPECT_NEAR(ForceAt(cycle, cycle.phases[i], 0.25), c.levels[i].first, 1e-12) << "phase " << i;
      integral += c.levels[i].first * c.levels[i].first * c.levels[i].second;
      duration += c.levels[i].second;
    }
    EXPECT_DOUBLE_EQ(CycleDuration(cycle), duration);
    EXPECT_NEAR(CycleRmsForce(cycle), std::sqrt(integral / duration), 1e-12 * std::sqrt(integral));
    EXPECT_NEAR(CyclePeakForce(cycle), c.peak, 1e-12);
  }
}

TEST(MotionCycleTest, SCurvePulse) {
  const MoveProfile p = WorkedProfile(0.5);
  // s = 1: a triangle of twice the height, ramping for half the phase each way.
  const SCurvePulse triangle = ComputeSCurvePulse(p, 1.0);
  EXPECT_EQ(triangle.peakAcceleration, 4.0);
  EXPECT_EQ(triangle.jerkTime, 0.25);
  EXPECT_EQ(triangle.jerk, 16.0);
  // s = 0.5: Tj = ta/4 and a_pk = a/0.75.
  const SCurvePulse half = ComputeSCurvePulse(p, 0.5);
  EXPECT_EQ(half.jerkTime, 0.125);
  EXPECT_DOUBLE_EQ(half.peakAcceleration, 2.0 / 0.75);
  EXPECT_DOUBLE_EQ(half.jerk, 2.0 / 0.75 / 0.125);
  EXPECT_TRUE(std::isinf(ComputeSCurvePulse(p, 0.0).jerk));
}

TEST(MotionCycleTest, SCurveKeepsTimesAndVelocities) {
  for (const double s : {0.0, 0.3, 0.5, 1.0}) {
    SCOPED_TRACE(s);
    const MotionCycle cycle = BuildMotionCycle(WorkedProfile(0.5), {s, 0, true}, 1, 0, 0);
    const CyclePhase& accel = cycle.phases[0];
    EXPECT_EQ(accel.duration, 0.5);
    EXPECT_NEAR(VelocityAt(accel, 0.25), 0.5, 1e-15);  // the pulse is symmetric
    EXPECT_NEAR(VelocityAt(accel, 0.5), 1.0, 1e-15);
    EXPECT_NEAR(VelocityAt(cycle.phases[4], 0.5), -1.0, 1e-15);  // the way back
    EXPECT_EQ(CycleDuration(cycle), 4.0);
  }
}

TEST(MotionCycleTest, ClosedFormRmsMatchesNumericIntegration) {
  const MoveProfile trapezoid = WorkedProfile(0.5);
  MoveProfile triangle = std::get<MoveProfile>(
      SolveMoveProfile(ProfileShape::Triangular, {false, false, true}, 0.2, 0.0, 0.0, 1.0));
  triangle.dwellTime = 0.3;
  const struct {
    const char* name;
    MoveProfile profile;
    AxisMotion motion;
    double M, Ff, Fo;
  } cases[] = {
      {"trapezoid, S-curve 100 % (triangular pulse)", trapezoid, {1.0, 0, false}, 1, 0, 0},
      {"trapezoid, S-curve 40 %, incline, friction, return",
       trapezoid,
       {0.4, 20 * kDegree, true},
       7,
       3,
       2},
      {"triangular profile with S-curve 60 %", triangle, {0.6, 0, false}, 9, 1, 0},
      {"triangular profile, S-curve, vertical, out and back",
       triangle,
       {0.25, 90 * kDegree, true},
       9,
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MotionCycle cycle = BuildMotionCycle(c.profile, c.motion, c.M, c.Ff, c.Fo);
    const double rms = CycleRmsForce(cycle);
    EXPECT_NEAR(rms, std::sqrt(NumericIntegralOfSquare(cycle) / CycleDuration(cycle)), 1e-9 * rms);
  }
}

TEST(MotionCycleTest, TriangularPulseRms) {
  // No dwell, no load but the mass: the RMS of a triangle pulse is its height over √3, and
  // accelerating and braking take half the cycle.
  const MotionCycle cycle = BuildMotionCycle(WorkedProfile(0.0), {1.0, 0, false}, 3, 0, 0);
  const double aPeak = 4.0;
  EXPECT_NEAR(CycleRmsForce(cycle), 3 * aPeak / std::sqrt(3.0) * std::sqrt(1.0 / 1.5), 1e-12);
  EXPECT_DOUBLE_EQ(CyclePeakForce(cycle), 12.0);
}

TEST(MotionCycleTest, PlainMoveKeepsTodaysLoadsDigitForDigit) {
  for (const double Fo : {0.0, 3.0, -50.0}) {
    SCOPED_TRACE(Fo);
    const MoveProfile p = WorkedProfile(0.5);
    const LoadRequirement today = ComputeLoadRequirement(p, 10.0, 5.0, Fo);
    const CycleLoads loads = ComputeCycleLoads(p, AxisMotion{}, 10.0, 5.0, Fo);
    EXPECT_EQ(loads.rms, today.rmsLoad);
    EXPECT_EQ(loads.peak, today.peakLoad);
  }
}

TEST(CycleCurvesTest, OutAndBackVerticalMove) {
  const double M = 9;
  const double Fg = M * g * std::sin(90 * kDegree);
  const MotionCycle cycle =
      BuildMotionCycle(WorkedProfile(0.5), {0.5, 90 * kDegree, true}, M, 0, 0);

  CurveData velocity = CycleVelocityCurve(cycle);
  FitCurveRanges(velocity);
  // Each ramp of the four moving phases of each way is sampled, the rest by its ends.
  EXPECT_EQ(velocity.corners.size(), 2u * (2 * 2 * kPointsPerRamp + 2 + 2));
  EXPECT_EQ(velocity.xMin, 0.0);
  EXPECT_EQ(velocity.xMax, 4.0);
  EXPECT_NEAR(velocity.yMin, -1.2, 1e-12);  // the way back below zero, a tenth of the span more
  EXPECT_NEAR(velocity.yMax, 1.2, 1e-12);

  CurveData load = CycleLoadCurve(cycle, 1.5);
  FitCurveRanges(load);
  // Dwells hold the load against gravity, unscaled; the first point of an S-curve phase is the
  // scaled constant part, the held level the scaled peak.
  for (const double dwellStart : {1.5, 3.5}) {
    bool found = false;
    for (const CurvePoint& point : load.corners) {
      if (point.x == dwellStart && point.y == Fg) found = true;
    }
    EXPECT_TRUE(found) << "dwell at " << dwellStart;
  }
  EXPECT_NEAR(load.corners[0].y, 1.5 * Fg, 1e-9);
  EXPECT_NEAR(load.corners[1].y, 1.5 * (M * 2.0 / 0.75 + Fg), 1e-9);
  // Highest: accelerating upwards, scaled; lowest: holding in the dwell, unscaled (braking
  // upwards still takes 1.5 · (Fg − 24) > Fg).
  const double highest = 1.5 * (M * 2.0 / 0.75 + Fg);
  EXPECT_NEAR(load.yMax, highest + 0.1 * (highest - Fg), 1e-9);
  EXPECT_NEAR(load.yMin, Fg - 0.1 * (highest - Fg), 1e-9);
}

}  // namespace
}  // namespace zolt
