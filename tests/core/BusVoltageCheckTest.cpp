/*
 * Tests how CheckBusVoltage turns a required and an available bus voltage into a percentage use
 * and a verdict, and how LimitForce shapes force against speed for one set of motor constants. The
 * use is required / available · 100, and the check passes up to exactly 100 %. LimitForce holds
 * the peak rating (5 A · Kf = 100 N) while the bus can still drive more than the peak current. It
 * then falls with speed and reaches zero where the back EMF takes the whole bus.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "check/BusVoltageCheck.h"

namespace zolt {
namespace {

// The worked motor of the bus-voltage formula: Kf = 20, Ke = 16, R = 2, L = 10 mH, λ = 60 mm,
// rated for 5 Arms peak (100 N).
MotorConstants WorkedMotor() {
  MotorConstants m;
  m.forceConstant = 20;
  m.backEmfConstant = 16;
  m.resistance = 2;
  // Read in mH: the worked trace below uses it as 0.01 H.
  m.inductance = 10;
  // Read in mm: the worked trace below uses it as 0.06 m.
  m.cycleLengthMm = 60;
  m.poleNumber = 10;
  return m;
}

TEST(BusVoltageCheckTest, UseAndVerdict) {
  const struct {
    const char* name;
    double required, available, use;
    bool passes;
  } cases[] = {
      {"exactly 100 % passes", 48, 48, 100, true},
      {"a little over the bus fails", 48.5, 48, 48.5 / 48 * 100, false},
      {"half the bus", 160, 320, 50, true},
      {"a non-finite requirement (no force constant) fails", INFINITY, 48, INFINITY, false},
      {"not a number fails", NAN, 48, NAN, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BusVoltageCheck check = CheckBusVoltage(c.required, c.available);
    // NaN never compares equal to itself, so EXPECT_DOUBLE_EQ cannot check the not-a-number row.
    if (std::isnan(c.use)) {
      EXPECT_TRUE(std::isnan(check.use));
    } else {
      EXPECT_DOUBLE_EQ(check.use, c.use);
    }
    EXPECT_EQ(check.passes, c.passes);
  }
}

TEST(BusVoltageCheckTest, LinearLimitCurve) {
  const double U = 100;
  // 16/√2 · v = 100 gives v = 100·√2/16 = 8.8388 m/s, the speed at which the back EMF takes the
  // whole bus.
  const double zeroSpeed = std::sqrt(2.0) * U / 16;  // 8.8388 m/s
  const struct {
    const char* name;
    double v, force;
  } cases[] = {
      {"standstill: the peak rating", 0, 100},
      {"low speed: still the peak rating (I(4) = 11.1 A > 5 A)", 4, 100},
      {"the way back counts like the way out", -4, 100},
      // I = (100 − 16/√2·8) / (√2·0.75·√(4 + (8·2π/0.06·0.01)²)) = 1.0388 A
      {"high speed: the bus limits the current", 8, 20.776885467805776},
      {"close to the zero crossing", 8.8, 0.8785645138675635},
      {"at √2·U/Ke the back EMF takes the whole bus", zeroSpeed, 0},
      {"beyond it nothing", 9, 0},
      {"and backwards beyond it", -20, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The peak current is 5 A and the force is Kf times the current, capped at 5 · 20 = 100 N. At
    // 4 m/s the bus could drive 11.1 A, so the cap holds.
    EXPECT_NEAR(LimitForce(MotorKind::Linear, WorkedMotor(), 5, U, c.v), c.force, 1e-9);
  }
}

TEST(BusVoltageCheckTest, LimitCurveFallsWithSpeedOnBothPages) {
  for (const MotorKind kind : {MotorKind::Linear, MotorKind::Rotary}) {
    SCOPED_TRACE(kind == MotorKind::Linear ? "linear" : "rotary");
    // Rotary speeds are in deg/s; the back EMF constant is per rad/s.
    const double zeroSpeed =
        std::sqrt(2.0) * 100 / 16 * (kind == MotorKind::Linear ? 1.0 : 180 / 3.141592654);
    double previous = LimitForce(kind, WorkedMotor(), 5, 100, 0);
    EXPECT_EQ(previous, 100);
    // Takes 100 even steps from standstill to the zero crossing, and the force must never rise
    // from one step to the next.
    for (int i = 1; i <= 100; ++i) {
      const double force = LimitForce(kind, WorkedMotor(), 5, 100, zeroSpeed * i / 100);
      EXPECT_LE(force, previous) << "step " << i;
      previous = force;
    }
    EXPECT_NEAR(previous, 0, 1e-9);
    // Just below the crossing the force must still be above zero, so the curve may not reach zero
    // early.
    EXPECT_GT(LimitForce(kind, WorkedMotor(), 5, 100, zeroSpeed * 0.99), 0);
  }
}

TEST(BusVoltageCheckTest, MissingConstantsGiveNoForce) {
  MotorConstants noCycleLength = WorkedMotor();
  noCycleLength.cycleLengthMm = 0;  // infinite reactance at any speed
  // Missing constants give a force of zero rather than NaN, so a curve drawn from an empty motor
  // stays on the plot.
  EXPECT_EQ(LimitForce(MotorKind::Linear, noCycleLength, 5, 100, 1), 0);
  const MotorConstants nothing;  // an empty motor file: the impedance is not a number
  EXPECT_EQ(LimitForce(MotorKind::Linear, nothing, 5, 100, 1), 0);
}

}  // namespace
}  // namespace zolt
