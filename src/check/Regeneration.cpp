#include "check/Regeneration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "check/CyclePieces.h"

namespace zolt {
namespace {

// Bisection halves a bracket this often: far below a double's resolution of any duration.
constexpr int kBisections = 200;

// p(τ) = c[0] + c[1]·τ + c[2]·τ² + c[3]·τ³ over one piece.
struct Cubic {
  std::array<double, 4> c{};

  double operator()(double t) const { return ((c[3] * t + c[2]) * t + c[1]) * t + c[0]; }
  double Integral(double t) const {
    return (((c[3] / 4.0 * t + c[2] / 3.0) * t + c[1] / 2.0) * t + c[0]) * t;
  }
};

Cubic PowerToBus(const CyclePiece& piece, double safetyFactor, double lossPerForceSquared) {
  const double f0 = safetyFactor * piece.force[0];
  const double f1 = safetyFactor * piece.force[1];
  const double* v = piece.velocity;
  Cubic p;
  p.c[0] = -f0 * v[0] - lossPerForceSquared * f0 * f0;
  p.c[1] = -(f0 * v[1] + f1 * v[0]) - lossPerForceSquared * 2.0 * f0 * f1;
  p.c[2] = -(f0 * v[2] + f1 * v[1]) - lossPerForceSquared * f1 * f1;
  p.c[3] = -f1 * v[2];
  return p;
}

// The ends of the piece and the turning points of p between them, in order: p is monotonic
// between neighbours.
std::vector<double> MonotonicBreaks(const Cubic& p, double duration) {
  std::vector<double> breaks = {0.0, duration};
  // p'(τ) = a·τ² + b·τ + c
  const double a = 3.0 * p.c[3];
  const double b = 2.0 * p.c[2];
  const double c = p.c[1];
  std::vector<double> turns;
  if (a == 0.0) {
    if (b != 0.0) turns.push_back(-c / b);
  } else {
    const double discriminant = b * b - 4.0 * a * c;
    if (discriminant >= 0.0) {
      // The form without cancellation between b and the root.
      const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
      turns.push_back(q / a);
      if (q != 0.0) turns.push_back(c / q);
    }
  }
  for (const double t : turns) {
    if (t > 0.0 && t < duration) breaks.push_back(t);
  }
  std::sort(breaks.begin(), breaks.end());
  return breaks;
}

// The root of p between lo and hi, where p changes sign.
double RootBetween(const Cubic& p, double lo, double hi) {
  const bool negativeAtLo = p(lo) < 0.0;
  for (int i = 0; i < kBisections && lo < hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    if ((p(mid) < 0.0) == negativeAtLo) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

// ∫ max(p, 0) over [lo, hi], where p is monotonic.
double PositiveIntegral(const Cubic& p, double lo, double hi) {
  const double pLo = p(lo);
  const double pHi = p(hi);
  if (pLo <= 0.0 && pHi <= 0.0) return 0.0;
  if (pLo < 0.0)
    lo = RootBetween(p, lo, hi);
  else if (pHi < 0.0)
    hi = RootBetween(p, lo, hi);
  return std::max(0.0, p.Integral(hi) - p.Integral(lo));
}

}  // namespace

Regeneration ComputeRegeneration(const MotionCycle& cycle, double safetyFactor, double resistance,
                                 double forceConstant) {
  if (!(forceConstant > 0.0)) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan, nan};
  }
  const double lossPerForceSquared = 3.0 * resistance / (forceConstant * forceConstant);
  Regeneration result;
  for (const CyclePiece& piece : CyclePieces(cycle)) {
    const Cubic p = PowerToBus(piece, safetyFactor, lossPerForceSquared);
    const std::vector<double> breaks = MonotonicBreaks(p, piece.duration);
    for (std::size_t i = 0; i < breaks.size(); ++i) {
      result.peakPower = std::max(result.peakPower, p(breaks[i]));
      if (i + 1 < breaks.size()) result.energy += PositiveIntegral(p, breaks[i], breaks[i + 1]);
    }
  }
  result.meanPower = result.energy / CycleDuration(cycle);
  return result;
}

}  // namespace zolt
