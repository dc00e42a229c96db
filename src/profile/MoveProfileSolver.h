#pragma once

#include <variant>

#include "controls/MessageSlot.h"
#include "profile/MoveProfile.h"

namespace zolt {

// Either the solved profile or the message slot that says why there is none.
using SolveResult = std::variant<MoveProfile, MessageSlot>;

// Solves a symmetric point-to-point move of distance D (never 0 here) from the entries the
// preferences select: V the maximum velocity, A the acceleration, T the travel time. An entry
// counts as missing when it equals 0.0; negative entries are computed through, and a square root
// of a negative operand yields not-a-number results rather than a message. Combinations the
// option rules never allow (all three with Trapezoidal, two or more with Triangular) are refused
// as "Preference options haven't been selected". Fills everything but dwellTime and cycleTime.
SolveResult SolveMoveProfile(ProfileShape shape, PreferenceOptions preferences, double D, double V,
                             double A, double T);

}  // namespace zolt
