/*
 * Splits a motion cycle into pieces of linear force and quadratic velocity, fixing each piece's
 * coefficients from the cycle's own force and velocity at the piece's ends and middle.
 */
#include "check/CyclePieces.h"

namespace zolt {
namespace {

// A linear force and a quadratic velocity are fixed by the ends and the middle of the piece.
CyclePiece SamplePiece(const MotionCycle& cycle, const CyclePhase& phase, double start,
                       double end) {
  const double h = end - start;
  const double f0 = ForceAt(cycle, phase, start);
  const double f1 = ForceAt(cycle, phase, end);
  const double v0 = VelocityAt(phase, start);
  const double vm = VelocityAt(phase, start + 0.5 * h);
  const double v1 = VelocityAt(phase, end);
  CyclePiece piece;
  piece.duration = h;
  piece.force[0] = f0;
  piece.force[1] = (f1 - f0) / h;
  piece.velocity[0] = v0;
  // Worked: with v = τ² over h = 1, v0 = 0, vm = 0.25 and v1 = 1 give velocity[2] = 2·(0.75 −
  // 0.25) = 1, then velocity[1] = 1 − 1 = 0.
  piece.velocity[2] = 2.0 * ((v1 - vm) - (vm - v0)) / (h * h);
  piece.velocity[1] = (v1 - v0) / h - piece.velocity[2] * h;
  return piece;
}

}  // namespace

std::vector<CyclePiece> CyclePieces(const MotionCycle& cycle) {
  std::vector<CyclePiece> pieces;
  for (const CyclePhase& phase : cycle.phases) {
    // The negated test also drops a NaN duration.
    if (!(phase.duration > 0.0)) continue;
    const double T = phase.duration;
    const double Tj = phase.jerkTime;
    // No jerk time, or no acceleration to ramp to, leaves one piece of constant force for the
    // whole phase.
    if (!(Tj > 0.0) || phase.peakAcceleration == 0.0) {
      pieces.push_back(SamplePiece(cycle, phase, 0.0, T));
      continue;
    }
    pieces.push_back(SamplePiece(cycle, phase, 0.0, Tj));
    // The held part exists only when the two ramps leave time between them; at T = 2·Tj they meet
    // and the phase gives two pieces.
    if (T - 2.0 * Tj > 0.0) pieces.push_back(SamplePiece(cycle, phase, Tj, T - Tj));
    pieces.push_back(SamplePiece(cycle, phase, T - Tj, T));
  }
  return pieces;
}

}  // namespace zolt
