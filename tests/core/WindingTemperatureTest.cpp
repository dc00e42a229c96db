#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "check/WindingTemperature.h"
#include "profile/MoveProfileSolver.h"

namespace zolt {
namespace {

constexpr double kAlpha = 0.00393;

// R = 2 Ω, Kf = 20 N/A, rated 100 N continuous: 3·R·(100/20)² = 150 W at 25 °C. The thermal
// resistance that brings the winding from 25 °C to 130 °C at that load, where the loss has grown
// by 1 + α·105.
constexpr double kRatedLoss = 150.0;
const double kRatedThermalResistance = 105.0 / (kRatedLoss * (1.0 + kAlpha * 105.0));

WindingThermalModel RatedMotor(double timeConstant = 0.0) {
  return {2.0, 20.0, kRatedThermalResistance, timeConstant};
}

// A cycle of constant forces, one phase per (duration, force).
MotionCycle Levels(std::initializer_list<std::pair<double, double>> levels) {
  MotionCycle cycle;
  for (const auto& [duration, force] : levels)
    cycle.phases.push_back({duration, 0, 0, 0, 0, force});
  return cycle;
}

// The thermal node integrated with Runge-Kutta steps that never straddle a phase boundary, over
// enough cycles to settle; the highest temperature of the last cycle. Shares only the model's
// equation with the code under test.
double IntegratedMaximum(const MotionCycle& cycle, double safetyFactor,
                         const WindingThermalModel& m, double ambient, int cycles) {
  const double C = m.timeConstant / m.thermalResistance;
  double T = ambient;
  double highest = T;
  for (int n = 0; n < cycles; ++n) {
    highest = T;
    for (const CyclePhase& phase : cycle.phases) {
      const int steps = 2000;
      const double h = phase.duration / steps;
      const auto rate = [&](double t, double temperature) {
        const double current = safetyFactor * ForceAt(cycle, phase, t) / m.forceConstant;
        const double loss = 3.0 * m.resistance * current * current;
        return (loss * (1.0 + kAlpha * (temperature - 25.0)) -
                (temperature - ambient) / m.thermalResistance) /
               C;
      };
      for (int i = 0; i < steps; ++i) {
        const double t = i * h;
        const double k1 = rate(t, T);
        const double k2 = rate(t + h / 2, T + h / 2 * k1);
        const double k3 = rate(t + h / 2, T + h / 2 * k2);
        const double k4 = rate(t + h, T + h * k3);
        T += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        highest = std::max(highest, T);
      }
    }
  }
  return highest;
}

TEST(WindingTemperatureTest, MeanLossForm) {
  const MotionCycle rated = Levels({{1.0, 100.0}});
  const struct {
    const char* name;
    MotionCycle cycle;
    double safetyFactor, ambient, temperature;
  } cases[] = {
      {"the continuous rating at 25 °C reaches the limit exactly", rated, 1.0, 25, 130},
      // (40 + Rth·150·(1 − 25α)) / (1 − α·Rth·150)
      {"a hotter cabinet: over the limit", rated, 1.0, 40, 151.18975},
      {"the safety factor scales the force", Levels({{1.0, 100.0 / 1.3}}), 1.3, 25, 130},
      {"a cycle at the rated RMS: 200 N a quarter of the time", Levels({{1.0, 200.0}, {3.0, 0.0}}),
       1.0, 25, 130},
      {"no force: the ambient", Levels({{1.0, 0.0}}), 1.0, 31.5, 31.5},
      // The published derating rule: √((130 − 55)/(130 − 25)) of the rating at 55 °C. At the limit
      // the resistance is the same whatever the ambient, so the rise in resistance cancels.
      {"derating rule: 84.5 % of the rating at 55 °C reaches the limit",
       Levels({{1.0, 100.0 * std::sqrt(75.0 / 105.0)}}), 1.0, 55, 130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(WindingTemperature(c.cycle, c.safetyFactor, RatedMotor(), c.ambient), c.temperature,
                1e-9);
  }
}

TEST(WindingTemperatureTest, ThermalRunaway) {
  // α·Rth·P̄ = 1: the loss grows with the temperature as fast as the winding can shed it.
  const WindingThermalModel edge{2.0, 20.0, 1.0 / (kAlpha * kRatedLoss), 0.0};
  const WindingThermalModel edgeWithTau{2.0, 20.0, 1.0 / (kAlpha * kRatedLoss), 60.0};
  const MotionCycle rated = Levels({{1.0, 100.0}});
  const MotionCycle pulsed = Levels({{1.0, 200.0}, {3.0, 0.0}});
  EXPECT_EQ(WindingTemperature(rated, 1.0, edge, 25), INFINITY);
  EXPECT_EQ(WindingTemperature(pulsed, 1.0, edge, 25), INFINITY);
  EXPECT_EQ(WindingTemperature(pulsed, 1.0, edgeWithTau, 25), INFINITY);
  // The 200 N pulse alone would run away (α·Rth·600 = 4), but the mean does not.
  EXPECT_TRUE(
      std::isfinite(WindingTemperature(Levels({{0.1, 200.0}, {3.9, 0.0}}), 1.0, edgeWithTau, 25)));
}

TEST(WindingTemperatureTest, PeriodicSolution) {
  const MotionCycle pulsed = Levels({{1.0, 200.0}, {3.0, 0.0}});
  const double mean = WindingTemperature(pulsed, 1.0, RatedMotor(), 25);
  ASSERT_NEAR(mean, 130, 1e-9);

  // A constant loss has no ripple: the periodic solution is the steady state.
  EXPECT_NEAR(WindingTemperature(Levels({{1.0, 100.0}}), 1.0, RatedMotor(5.0), 25), 130, 1e-9);
  // τ far longer than the cycle: the winding barely moves within a cycle.
  const double slow = WindingTemperature(pulsed, 1.0, RatedMotor(1e5), 25);
  EXPECT_NEAR(slow, mean, 0.01);
  EXPECT_GE(slow, mean - 1e-9);
  // τ shorter than the cycle: the winding follows the pulse and peaks far above the mean form.
  const double fast = WindingTemperature(pulsed, 1.0, RatedMotor(2.0), 25);
  EXPECT_GT(fast, mean + 20);
  EXPECT_NEAR(fast, IntegratedMaximum(pulsed, 1.0, RatedMotor(2.0), 25, 60), 1e-6);
}

TEST(WindingTemperatureTest, SCurveRampsMatchIntegration) {
  MoveProfile p = std::get<MoveProfile>(
      SolveMoveProfile(ProfileShape::Trapezoidal, {true, true, false}, 1.0, 1.0, 2.0, 0.0));
  p.dwellTime = 0.5;
  const struct {
    const char* name;
    AxisMotion motion;
  } cases[] = {
      {"S-curve 100 %: all ramps", {1.0, 0.0, false}},
      {"S-curve 40 %, incline, return move", {0.4, 0.3, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MotionCycle cycle = BuildMotionCycle(p, c.motion, 30.0, 5.0, 0.0);
    const WindingThermalModel motor = RatedMotor(1.5);
    // Sixteen steps of the exact mean loss per ramp stay within a hundredth of a kelvin.
    EXPECT_NEAR(WindingTemperature(cycle, 1.2, motor, 40),
                IntegratedMaximum(cycle, 1.2, motor, 40, 40), 0.01);
  }
}

}  // namespace
}  // namespace zolt
