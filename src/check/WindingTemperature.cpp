#include "check/WindingTemperature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "check/CyclePieces.h"

namespace zolt {
namespace {

constexpr double kAlpha = kCopperTemperatureCoefficient;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// A jerk ramp's loss changes all the time; it is taken as this many steps of constant loss.
constexpr int kStepsPerRamp = 16;

// A stretch of the cycle with a constant copper loss at 25 °C.
struct LossStep {
  double duration;
  double loss;
};

// F² is quadratic over a ramp step, so Simpson's rule gives its exact mean.
std::vector<LossStep> LossSteps(const MotionCycle& cycle, double lossPerForceSquared) {
  std::vector<LossStep> steps;
  for (const CyclePiece& piece : CyclePieces(cycle)) {
    const double f0 = piece.force[0];
    const double slope = piece.force[1];
    if (slope == 0.0) {
      steps.push_back({piece.duration, lossPerForceSquared * f0 * f0});
      continue;
    }
    const double h = piece.duration / kStepsPerRamp;
    for (int i = 0; i < kStepsPerRamp; ++i) {
      const double a = f0 + slope * (i * h);
      const double m = f0 + slope * ((i + 0.5) * h);
      const double b = f0 + slope * ((i + 1) * h);
      steps.push_back({h, lossPerForceSquared * (a * a + 4.0 * m * m + b * b) / 6.0});
    }
  }
  return steps;
}

// The steady temperature of a constant loss P25.
double SteadyTemperature(double loss, double thermalResistance, double ambient) {
  const double heating = kAlpha * thermalResistance * loss;
  if (!(heating < 1.0)) return kInfinity;
  return (ambient + thermalResistance * loss * (1.0 - kResistanceReferenceTemperature * kAlpha)) /
         (1.0 - heating);
}

// Over a step of constant loss the node relaxes exponentially: T ↦ a·T + b.
struct AffineStep {
  double a;
  double b;
  double decay;  // λ·h, where a = exp(−λ·h)
};

AffineStep StepMap(const LossStep& step, const WindingThermalModel& motor, double ambient) {
  const double Rth = motor.thermalResistance;
  const double tau = motor.timeConstant;
  // dT/dt = drive − λ·T
  const double lambda = (1.0 - kAlpha * Rth * step.loss) / tau;
  const double drive =
      (step.loss * (1.0 - kResistanceReferenceTemperature * kAlpha) * Rth + ambient) / tau;
  const double decay = lambda * step.duration;
  // (1 − exp(−λh))/λ, which tends to h as λ vanishes.
  const double growth = lambda == 0.0 ? step.duration : -std::expm1(-decay) / lambda;
  return {std::exp(-decay), drive * growth, decay};
}

// The periodic solution: the cycle's composed map T ↦ A·T + B has the fixed point B/(1 − A);
// within a step the temperature is monotonic, so its highest value is at a step boundary.
double PeriodicMaximum(const std::vector<LossStep>& steps, const WindingThermalModel& motor,
                       double ambient) {
  std::vector<AffineStep> maps;
  maps.reserve(steps.size());
  double B = 0.0;
  double totalDecay = 0.0;
  for (const LossStep& step : steps) {
    maps.push_back(StepMap(step, motor, ambient));
    B = maps.back().a * B + maps.back().b;
    totalDecay += maps.back().decay;
  }
  if (!(totalDecay > 0.0)) return kInfinity;
  // 1 − A with A = exp(−total decay), accurate when τ is much longer than the cycle.
  double T = B / -std::expm1(-totalDecay);
  double highest = T;
  for (const AffineStep& map : maps) {
    T = map.a * T + map.b;
    highest = std::max(highest, T);
  }
  return highest;
}

}  // namespace

double WindingTemperature(const MotionCycle& cycle, double safetyFactor,
                          const WindingThermalModel& motor, double ambient) {
  const double perForce = safetyFactor / motor.forceConstant;
  const double lossPerForceSquared = 3.0 * motor.resistance * perForce * perForce;
  if (!(motor.timeConstant > 0.0)) {
    const double rms = CycleRmsForce(cycle);
    return SteadyTemperature(lossPerForceSquared * rms * rms, motor.thermalResistance, ambient);
  }
  return PeriodicMaximum(LossSteps(cycle, lossPerForceSquared), motor, ambient);
}

}  // namespace zolt
