#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "check/Regeneration.h"
#include "profile/MoveProfileSolver.h"

namespace zolt {
namespace {

constexpr double kDegree = 3.1415926 / 180.0;

// v = 1, a = 2, D = 1: accelerate, cruise and brake for 0.5 s each, then dwell 0.5 s.
MoveProfile WorkedProfile() {
  MoveProfile p = std::get<MoveProfile>(
      SolveMoveProfile(ProfileShape::Trapezoidal, {true, true, false}, 1.0, 1.0, 2.0, 0.0));
  p.dwellTime = 0.5;
  return p;
}

// ∫max(p, 0) dt and max p by the midpoint rule on ForceAt and VelocityAt.
Regeneration Sampled(const MotionCycle& cycle, double sf, double R, double Kf) {
  Regeneration r;
  for (const CyclePhase& phase : cycle.phases) {
    const int n = 200000;
    const double h = phase.duration / n;
    for (int i = 0; i < n; ++i) {
      const double t = (i + 0.5) * h;
      const double F = sf * ForceAt(cycle, phase, t);
      const double p = -F * VelocityAt(phase, t) - 3 * R * (F / Kf) * (F / Kf);
      r.energy += std::max(p, 0.0) * h;
      r.peakPower = std::max(r.peakPower, p);
    }
  }
  return r;
}

TEST(RegenerationTest, ClosedForms) {
  const MotionCycle flat = BuildMotionCycle(WorkedProfile(), {}, 10.0, 0.0, 0.0);
  // Downhill at 1 m/s for 2 s with 5 N of friction, then a 1 s dwell holding the load.
  const double pull = 10.0 * kStandardGravity * std::sin(30 * kDegree);  // 49.03 N
  MotionCycle downhill;
  downhill.mass = 10.0;
  downhill.phases = {{2.0, 1.0, 0.0, 0.0, 0.0, 5.0 - pull}, {1.0, 0.0, 0.0, 0.0, 0.0, -pull}};
  const double downhillLoss = 3 * 0.5 * ((pull - 5) / 50) * ((pull - 5) / 50);

  const struct {
    const char* name;
    MotionCycle cycle;
    double sf, R, Kf;
    double energy, peak, duration;
  } cases[] = {
      // Braking with 20 N from 1 m/s: p = 20·v − 6 W while v > 0.3 m/s, which takes 0.35 s. The
      // kinetic energy given up above 0.3 m/s less the copper loss: 5·(1 − 0.09) − 6·0.35.
      {"horizontal trapezoid: the braking phase less its copper loss", flat, 1.0, 2.0, 20.0, 2.45,
       14.0, 2.0},
      // With the safety factor the force is 26 N and the loss 10.14 W: regeneration stops at
      // 0.39 m/s, after 0.305 s; 1.3·5·(1 − 0.39²) − 10.14·0.305.
      {"the safety factor scales force and loss", flat, 1.3, 2.0, 20.0,
       1.3 * 5 * (1 - 0.39 * 0.39) - 10.14 * 0.305, 26 - 10.14, 2.0},
      {"a lossless winding returns the whole kinetic energy", flat, 1.0, 0.0, 20.0, 5.0, 20.0, 2.0},
      {"downhill cruise: gravity less friction, less the loss, all the way", downhill, 1.0, 0.5,
       50.0, 2 * (pull - 5 - downhillLoss), pull - 5 - downhillLoss, 3.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Regeneration r = ComputeRegeneration(c.cycle, c.sf, c.R, c.Kf);
    EXPECT_NEAR(r.energy, c.energy, 1e-9);
    EXPECT_NEAR(r.peakPower, c.peak, 1e-9);
    EXPECT_NEAR(r.meanPower, c.energy / c.duration, 1e-9);
  }
}

TEST(RegenerationTest, CubicPiecesMatchSampling) {
  const struct {
    const char* name;
    AxisMotion motion;
    double M, Ff, Fo, R, Kf;
  } cases[] = {
      {"S-curve 100 %: braking on a ramp", {1.0, 0.0, false}, 10, 0, 0, 2.0, 20.0},
      {"S-curve 40 % out and back on an incline, heavy loss",
       {0.4, 20 * kDegree, true},
       10,
       3,
       0,
       8.0,
       15.0},
      {"an aiding load drives the motor while it accelerates",
       {0.5, 0.0, true},
       2,
       0,
       -15,
       0.3,
       20.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MotionCycle cycle = BuildMotionCycle(WorkedProfile(), c.motion, c.M, c.Ff, c.Fo);
    const Regeneration exact = ComputeRegeneration(cycle, 1.2, c.R, c.Kf);
    const Regeneration sampled = Sampled(cycle, 1.2, c.R, c.Kf);
    EXPECT_GT(exact.energy, 0.01);  // something to compare
    EXPECT_NEAR(exact.energy, sampled.energy, 1e-6 * exact.energy);
    EXPECT_NEAR(exact.peakPower, sampled.peakPower, 1e-4 * exact.peakPower);
    EXPECT_GE(exact.peakPower, sampled.peakPower);
  }
}

TEST(RegenerationTest, NoForceConstantGivesNotANumber) {
  const Regeneration r =
      ComputeRegeneration(BuildMotionCycle(WorkedProfile(), {}, 10, 0, 0), 1.0, 2.0, 0.0);
  EXPECT_TRUE(std::isnan(r.energy));
  EXPECT_TRUE(std::isnan(r.peakPower));
  EXPECT_TRUE(std::isnan(r.meanPower));
}

}  // namespace
}  // namespace zolt
