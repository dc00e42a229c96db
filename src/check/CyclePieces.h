#pragma once

#include <vector>

#include "profile/MotionCycle.h"

namespace zolt {

// A stretch of a cycle over which the force is linear and the velocity quadratic in time: a
// whole phase of constant acceleration, or one jerk ramp or the held part of an S-curve phase.
// With τ the time from the piece's start: F(τ) = force[0] + force[1]·τ and
// v(τ) = velocity[0] + velocity[1]·τ + velocity[2]·τ².
struct CyclePiece {
  double duration = 0.0;
  double force[2] = {0.0, 0.0};
  double velocity[3] = {0.0, 0.0, 0.0};
};

// The pieces of the cycle in time order, phases that do not last left out. The coefficients
// are taken from the cycle's own ForceAt and VelocityAt, so the motion keeps one description.
std::vector<CyclePiece> CyclePieces(const MotionCycle& cycle);

}  // namespace zolt
