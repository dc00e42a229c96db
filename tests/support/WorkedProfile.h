#pragma once

#include <variant>

#include "profile/MoveProfile.h"
#include "profile/MoveProfileSolver.h"

namespace zolt::testing {

// The worked move, v = 1, a = 2, D = 1: accelerate, cruise and brake for 0.5 s each, then dwell.
inline MoveProfile WorkedProfile(double dwell) {
  MoveProfile p = std::get<MoveProfile>(
      SolveMoveProfile(ProfileShape::Trapezoidal, {true, true, false}, 1.0, 1.0, 2.0, 0.0));
  p.dwellTime = dwell;
  p.cycleTime = ((p.accelTime + p.cruiseTime) + p.decelTime) + dwell;
  return p;
}

}  // namespace zolt::testing
