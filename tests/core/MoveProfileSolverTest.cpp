/*
 * Checks SolveMoveProfile, which takes a shape, the chosen preferences and the entries D, V, A and
 * T, and returns either a MoveProfile or the MessageSlot of the first problem. The cases pin the
 * worked examples, the order in which blank entries are reported and which limit comparisons are
 * strict. They also check that unused entries and NaN pass through without a message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "profile/MoveProfileSolver.h"

namespace zolt {
namespace {

// Flags in the order velocity, acceleration, time, as the case names read.
constexpr PreferenceOptions kV{true, false, false};
constexpr PreferenceOptions kA{false, true, false};
constexpr PreferenceOptions kT{false, false, true};
constexpr PreferenceOptions kVA{true, true, false};
constexpr PreferenceOptions kVT{true, false, true};
constexpr PreferenceOptions kAT{false, true, true};
constexpr PreferenceOptions kNone{};
constexpr PreferenceOptions kAll{true, true, true};
constexpr ProfileShape kTrap = ProfileShape::Trapezoidal;
constexpr ProfileShape kTri = ProfileShape::Triangular;

struct SolvedCase {
  const char* name;
  ProfileShape shape;
  PreferenceOptions prefs;
  // Upper-case fields are the entries; lower-case fields are the expected speed, acceleration,
  // travel time, accel time and cruise time.
  double D, V, A, T;
  double v, a, t, ta, tc;
};

// The worked examples, D = 1 unless stated otherwise.
TEST(SolveMoveProfileTest, WorkedExamples) {
  const double r2 = std::sqrt(2.0);
  // Trap V+A triangle: V/A = 1 exceeds D/V = 0.5, so no cruise fits and the move becomes a
  // triangle with v = √(DA) = √2 and t = 2√(D/A) = √2.
  const SolvedCase cases[] = {
      {"trap velocity", kTrap, kV, 1, 1, 0, 0, 1, 2, 1.5, 0.5, 0.5},
      {"trap acceleration", kTrap, kA, 1, 0, 2, 0, 1, 2, 1.5, 0.5, 0.5},
      {"trap time", kTrap, kT, 1, 0, 0, 1.5, 1, 2, 1.5, 0.5, 0.5},
      {"trap V+A trapezoid", kTrap, kVA, 1, 1, 2, 0, 1, 2, 1.5, 0.5, 0.5},
      {"trap V+A triangle", kTrap, kVA, 1, 2, 2, 0, r2, 2, r2, r2 / 2, 0},
      {"trap V+T", kTrap, kVT, 1, 1, 0, 1.5, 1, 2, 1.5, 0.5, 0.5},
      {"trap V+T triangle fallback", kTrap, kVT, 1, 3, 0, 1.5, 4.0 / 3, 16.0 / 9, 1.5, 0.75, 0},
      {"trap A+T", kTrap, kAT, 1, 0, 2, 1.5, 1, 2, 1.5, 0.5, 0.5},
      {"trap A+T limit", kTrap, kAT, 1, 0, 4, 1, 2, 4, 1, 0.5, 0},
      {"tri velocity", kTri, kV, 1, 2, 0, 0, 2, 4, 1, 0.5, 0},
      {"tri acceleration", kTri, kA, 1, 0, 4, 0, 2, 4, 1, 0.5, 0},
      {"tri time", kTri, kT, 1, 0, 0, 1, 2, 4, 1, 0.5, 0},
  };
  // The A+T rows follow ta = T/2 − √(T²/4 − D/A). A = 2 and T = 1.5 give 0.75 − 0.25 = 0.5 s and v
  // = 1, while A = 4 and T = 1 make the root zero, which gives a triangle.
  for (const SolvedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SolveResult result = SolveMoveProfile(c.shape, c.prefs, c.D, c.V, c.A, c.T);
    ASSERT_TRUE(std::holds_alternative<MoveProfile>(result));
    const MoveProfile& p = std::get<MoveProfile>(result);
    EXPECT_NEAR(p.maxVelocity, c.v, 1e-12);
    EXPECT_NEAR(p.acceleration, c.a, 1e-12);
    EXPECT_NEAR(p.travelTime, c.t, 1e-12);
    EXPECT_NEAR(p.accelTime, c.ta, 1e-12);
    EXPECT_NEAR(p.cruiseTime, c.tc, 1e-12);
    // Accel and decel times must match exactly, and D comes back unchanged.
    EXPECT_EQ(p.decelTime, p.accelTime);
    EXPECT_EQ(p.travelDistance, c.D);
  }
}

struct FailureCase {
  const char* name;
  ProfileShape shape;
  PreferenceOptions prefs;
  double V, A, T;
  MessageSlot slot;
};

// Entries are checked velocity first, then acceleration, then time, and a zero counts as blank.
// Triangles take one preference only; trapezoids take one or two.
TEST(SolveMoveProfileTest, FailuresNameTheFirstProblemInOrder) {
  const FailureCase cases[] = {
      {"V+T equal limit fails", kTrap, kVT, 1, 0, 1, MessageSlot::VelocityTooLow},
      {"A+T too short", kTrap, kAT, 0, 2, 1.4, MessageSlot::AccelerationTooLow},
      {"V blank before T", kTrap, kVT, 0, 0, 0, MessageSlot::MaxVelocityNotDefined},
      {"V blank before A", kTrap, kVA, 0, 0, 1, MessageSlot::MaxVelocityNotDefined},
      {"A blank after V", kTrap, kVA, 1, 0, 1, MessageSlot::MaxAccelerationNotDefined},
      {"A blank before T", kTrap, kAT, 1, 0, 0, MessageSlot::MaxAccelerationNotDefined},
      {"T blank after V", kTrap, kVT, 1, 1, 0, MessageSlot::TravelTimeNotDefined},
      {"T blank after A", kTrap, kAT, 1, 1, 0, MessageSlot::TravelTimeNotDefined},
      {"trap velocity only", kTrap, kV, 0, 1, 1, MessageSlot::MaxVelocityNotDefined},
      {"trap acceleration only", kTrap, kA, 1, 0, 1, MessageSlot::MaxAccelerationNotDefined},
      {"trap time only", kTrap, kT, 1, 1, 0, MessageSlot::TravelTimeNotDefined},
      {"tri velocity only", kTri, kV, 0, 1, 1, MessageSlot::MaxVelocityNotDefined},
      {"tri acceleration only", kTri, kA, 1, 0, 1, MessageSlot::MaxAccelerationNotDefined},
      {"tri time only", kTri, kT, 1, 1, 0, MessageSlot::TravelTimeNotDefined},
      {"trap none", kTrap, kNone, 1, 1, 1, MessageSlot::PreferencesNotSelected},
      {"tri none", kTri, kNone, 1, 1, 1, MessageSlot::PreferencesNotSelected},
      {"trap all three refused", kTrap, kAll, 1, 1, 1, MessageSlot::PreferencesNotSelected},
      {"tri two refused", kTri, kVT, 1, 1, 1, MessageSlot::PreferencesNotSelected},
      {"tri all refused", kTri, kAll, 1, 1, 1, MessageSlot::PreferencesNotSelected},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With D = 1, V = T = 1 gives D == VT and fails. A = 2 and T = 1.4 give (AT)² = 7.84, below
    // 4DA = 8.
    const SolveResult result = SolveMoveProfile(c.shape, c.prefs, 1.0, c.V, c.A, c.T);
    ASSERT_TRUE(std::holds_alternative<MessageSlot>(result));
    EXPECT_EQ(std::get<MessageSlot>(result), c.slot);
  }
}

TEST(SolveMoveProfileTest, LimitComparisonsAreStrictWhereTheyShouldBe) {
  // A+T: 4DA == (AT)^2 passes (the limit triangle); V+T: D == VT fails; V+A: V/A == D/V is a
  // trapezoid with zero cruise, not the fallback.
  EXPECT_TRUE(std::holds_alternative<MoveProfile>(SolveMoveProfile(kTrap, kAT, 1, 0, 4, 1)));
  EXPECT_TRUE(std::holds_alternative<MessageSlot>(SolveMoveProfile(kTrap, kVT, 2, 1, 0, 2)));
  const MoveProfile p = std::get<MoveProfile>(SolveMoveProfile(kTrap, kVA, 1, 1, 1, 0));
  // Exact here: D/V + V/A = 2 with no rounding.
  EXPECT_EQ(p.maxVelocity, 1.0);
  EXPECT_EQ(p.travelTime, 2.0);
  EXPECT_EQ(p.cruiseTime, 0.0);
}

TEST(SolveMoveProfileTest, UnusedEntriesAreIgnoredAndNaNFlowsThrough) {
  // Triangle by time reads T alone, so v = 2D/T = 2 despite the NaN velocity and negative
  // acceleration.
  const MoveProfile p = std::get<MoveProfile>(SolveMoveProfile(kTri, kT, 1, NAN, -5, 1));
  EXPECT_EQ(p.maxVelocity, 2.0);
  // D*A < 0 under a square root: no message, not-a-number everywhere it reaches.
  const MoveProfile n = std::get<MoveProfile>(SolveMoveProfile(kTrap, kA, -1, 0, 2, 0));
  EXPECT_TRUE(std::isnan(n.maxVelocity));
  EXPECT_TRUE(std::isnan(n.travelTime));
  EXPECT_TRUE(std::isnan(n.accelTime));
  // NaN is not 0 and passes the entry check.
  EXPECT_TRUE(std::holds_alternative<MoveProfile>(SolveMoveProfile(kTrap, kV, 1, NAN, 0, 0)));
}

TEST(SolveMoveProfileTest, VelocityAndTimeFallbackKeepsTheTravelTime) {
  // V = 3 is above the triangle's peak 2D/T = 4/3, so no trapezoid with T = 1.5 reaches that
  // speed. The triangle of the same time is used, and 0.75 + 0 + 0.75 sums exactly to 1.5.
  const MoveProfile p = std::get<MoveProfile>(SolveMoveProfile(kTrap, kVT, 1, 3, 0, 1.5));
  EXPECT_EQ(p.travelTime, 1.5);
  EXPECT_EQ(p.accelTime + p.cruiseTime + p.decelTime, 1.5);
  // Exactly the operations of the triangle: v = 2D/T, a = v / (T/2).
  EXPECT_EQ(p.maxVelocity, 2.0 * 1 / 1.5);
  EXPECT_EQ(p.acceleration, (2.0 * 1 / 1.5) / (1.5 * 0.5));
}

}  // namespace
}  // namespace zolt
