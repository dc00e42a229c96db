/*
 * Checks the load, curve and application-value arithmetic against numbers worked by hand on
 * WorkedProfile. The curves below show that WorkedProfile(0.5) accelerates at 2 to velocity 1 in
 * 0.5 s, cruises 0.5 s, brakes 0.5 s and then dwells the given 0.5 s. Exact EXPECT_EQ is used
 * where the formula must give the very same double, and EXPECT_DOUBLE_EQ or EXPECT_NEAR where the
 * hand value only comes close.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "numbers/FormatFixed3.h"
#include "profile/ApplicationValues.h"
#include "profile/LoadRequirement.h"
#include "profile/MoveProfileSolver.h"
#include "profile/ProfileCurves.h"
#include "support/WorkedProfile.h"

namespace zolt {
namespace {

using testing::WorkedProfile;

TEST(ComputeLoadRequirementTest, WorkedExamplePayloadAndWithMotorMass) {
  const MoveProfile p = WorkedProfile(0.5);
  // With mass 10 and friction 5: accelerating takes 10·2 + 5 = 25, cruising 5, and braking 10·2 −
  // 5 = 15. The RMS spreads 25², 5² and 15², each over 0.5 s, across the 2 s cycle including the
  // dwell: √(437.5 / 2) ≈ 14.790.
  const LoadRequirement payload = ComputeLoadRequirement(p, 10.0, 5.0, 0.0);
  EXPECT_EQ(payload.accelLoad, 25.0);
  EXPECT_EQ(payload.cruiseLoad, 5.0);
  EXPECT_EQ(payload.decelLoad, 15.0);
  EXPECT_EQ(payload.peakLoad, 25.0);
  EXPECT_EQ(payload.rmsLoad, std::sqrt((625 * 0.5 + 25 * 0.5 + 225 * 0.5) / 2));
  EXPECT_EQ(FormatFixed3(payload.rmsLoad), "14.790");

  // Mass 12 gives 24 + 5 = 29 and 24 − 5 = 19. The 1.3 factor is applied to the returned values
  // here, which are themselves unscaled.
  const LoadRequirement total = ComputeLoadRequirement(p, 12.0, 5.0, 0.0);
  EXPECT_EQ(total.accelLoad, 29.0);
  EXPECT_EQ(total.decelLoad, 19.0);
  EXPECT_DOUBLE_EQ(1.3 * total.peakLoad, 37.7);
  EXPECT_DOUBLE_EQ(1.3 * total.rmsLoad, 1.3 * std::sqrt((841 * 0.5 + 25 * 0.5 + 361 * 0.5) / 2));
}

// The peak is the largest force in size over the phases; with a resisting load of 3, acceleration
// takes 20 + 5 + 3 = 28.
TEST(ComputeLoadRequirementTest, PeakIsTheLargestForceOfTheCycle) {
  const MoveProfile p = WorkedProfile(0.0);
  // A load that resists the move: accelerating takes the most, as it always did.
  EXPECT_EQ(ComputeLoadRequirement(p, 10.0, 5.0, 3.0).peakLoad, 28.0);
  // A load that aids the move (a = 2, M = 1, Ff + Fo = -50): accelerating takes 2 - 50 = -48,
  // braking 2 + 50 = 52 in size. The peak is the braking force, not the accelerating one.
  const LoadRequirement aided = ComputeLoadRequirement(p, 1.0, 0.0, -50.0);
  EXPECT_EQ(aided.accelLoad, -48.0);
  EXPECT_EQ(aided.peakLoad, 52.0);
  // A peak that cannot be computed shows as the acceleration load did, sign and all.
  const LoadRequirement unknown = ComputeLoadRequirement(p, -std::nan(""), 0.0, 0.0);
  // A NaN mass makes the peak NaN, with the same sign bit as the acceleration load.
  EXPECT_TRUE(std::isnan(unknown.peakLoad));
  EXPECT_EQ(std::signbit(unknown.peakLoad), std::signbit(unknown.accelLoad));
}

TEST(ProfileCurvesTest, WorkedExampleCorners) {
  const MoveProfile p = WorkedProfile(0.5);
  const CurveData velocity = VelocityCurve(p, p.maxVelocity);
  EXPECT_EQ(velocity.xMax, 2.0);
  EXPECT_DOUBLE_EQ(velocity.yMin, -0.2);
  EXPECT_DOUBLE_EQ(velocity.yMax, 1.2);
  const double vx[] = {0, 0.5, 1.0, 1.5, 2.0};
  const double vy[] = {0, 1, 1, 0, 0};
  ASSERT_EQ(velocity.corners.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(velocity.corners[i].x, vx[i]) << i;
    EXPECT_EQ(velocity.corners[i].y, vy[i]) << i;
  }

  const LoadRequirement total = ComputeLoadRequirement(p, 10.0, 5.0, 0.0);
  const LoadLevels levels =
      PlottedLoadLevels(1.0, total.accelLoad, total.decelLoad, total.cruiseLoad);
  // The load curve holds each level over its phase with a corner at both ends, so the jumps at
  // 0.5, 1 and 1.5 s are vertical. Braking plots as −15 and the dwell as 0.
  const CurveData load = LoadCurve(p, levels, 5.0, 0.0, 1.0 * total.peakLoad);
  EXPECT_EQ(load.yMin, -25.0);
  EXPECT_EQ(load.yMax, 35.0);
  const double lx[] = {0, 0.5, 0.5, 1, 1, 1.5, 1.5, 2};
  const double ly[] = {25, 25, 5, 5, -15, -15, 0, 0};
  ASSERT_EQ(load.corners.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(load.corners[i].x, lx[i]) << i;
    EXPECT_EQ(load.corners[i].y, ly[i]) << i;
  }
}

// The acceleration and braking levels are scaled by the factor and braking is negated for
// plotting, while cruising stays unscaled.
TEST(ProfileCurvesTest, SafetyFactorScalesBothPhaseLevels) {
  const LoadLevels levels = PlottedLoadLevels(1.3, 29.0, 19.0, 5.0);
  EXPECT_EQ(levels.accel, 1.3 * 29.0);
  EXPECT_EQ(levels.decel, -(1.3 * 19.0));
  EXPECT_EQ(levels.cruise, 5.0);
}

TEST(ApplicationValuesTest, LinearWorkedExample) {
  MotorConstants m;
  m.forceConstant = 20;
  m.backEmfConstant = 16;
  m.resistance = 2;
  m.inductance = 10;
  m.cycleLengthMm = 60;
  // The currents are force over force constant: 40 / 20 = 2 and 100 / 20 = 5. The bus voltage
  // matches 16 · 1 / √2 + √2 · 5 · 0.75 · Z ≈ 11.314 + 11.972 = 23.286.
  const ApplicationValues values = ComputeLinearApplicationValues(40, 100, m, 1.0);
  EXPECT_EQ(FormatFixed3(values.continuousCurrent), "2.000");
  EXPECT_EQ(FormatFixed3(values.peakCurrent), "5.000");
  const double X = std::pow(6.283185308 / 0.06 * 10 / 1000, 2);
  EXPECT_NEAR(X, 1.0966, 1e-4);
  const double Z = std::sqrt(4 + X);
  EXPECT_NEAR(Z, 2.2575, 1e-4);
  EXPECT_EQ(FormatFixed3(values.busVoltage), "23.286");
}

TEST(ApplicationValuesTest, RotaryUsesTheWrittenConstants) {
  MotorConstants m;
  m.forceConstant = 10;
  m.backEmfConstant = 3;
  m.resistance = 1.5;
  m.inductance = 0;
  m.poleNumber = 10;
  const ApplicationValues values = ComputeRotaryApplicationValues(20, 50, m, 360);
  // With L = 0 the impedance is R and the back-EMF term is Ke * 2pi / sqrt2 with pi = 3.141592654.
  const double expected =
      ((3 / std::sqrt(2.0)) * 360 * 3.141592654) / 180 + (std::sqrt(2.0) * 5) * (0.75 * 1.5);
  EXPECT_EQ(values.busVoltage, expected);
  // Built with M_PI, the same expression differs from the result, which shows that the ten-digit
  // constant is used.
  EXPECT_NE(values.busVoltage,
            ((3 / std::sqrt(2.0)) * 360 * M_PI) / 180 + (std::sqrt(2.0) * 5) * (0.75 * 1.5));
  EXPECT_EQ(values.continuousCurrent, 2.0);

  // The pole pairs and 6.283185308 enter the reactance.
  m.inductance = 5;
  const ApplicationValues withL = ComputeRotaryApplicationValues(20, 50, m, 360);
  const double reactance = ((((360.0 / 360) * 6.283185308) * (10 * 0.5)) * 5) / 1000;
  const double Z = std::sqrt(1.5 * 1.5 + reactance * reactance);
  EXPECT_EQ(withL.busVoltage,
            ((3 / std::sqrt(2.0)) * 360 * 3.141592654) / 180 + (std::sqrt(2.0) * 5) * (0.75 * Z));
}

TEST(ApplicationValuesTest, MissingConstantsGiveNonFiniteValues) {
  MotorConstants m;
  m.forceConstant = 20;
  m.resistance = 2;
  m.inductance = 10;  // cycle length missing
  // With the cycle length left at its default, the currents stay finite but the bus voltage does
  // not. A zero force constant makes the continuous current non-finite too.
  const ApplicationValues values = ComputeLinearApplicationValues(40, 100, m, 1.0);
  EXPECT_TRUE(std::isfinite(values.continuousCurrent));
  EXPECT_TRUE(std::isfinite(values.peakCurrent));
  EXPECT_FALSE(std::isfinite(values.busVoltage));
  m.forceConstant = 0;
  EXPECT_FALSE(std::isfinite(ComputeLinearApplicationValues(40, 100, m, 1.0).continuousCurrent));
}

}  // namespace
}  // namespace zolt
