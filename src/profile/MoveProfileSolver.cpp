/*
 * Solves a symmetric move from the selected entries. SolveMoveProfile picks a shape, each branch
 * refuses an entry it needs that equals 0.0, and then returns a filled MoveProfile or the
 * MessageSlot naming the cause. A trapezoid with one entry splits the travel time into equal
 * thirds. A trapezoid with two entries derives the third quantity and becomes a triangle where no
 * cruise fits. A triangle takes exactly one entry and splits the time in halves.
 */
#include "profile/MoveProfileSolver.h"

#include <cmath>

namespace zolt {
namespace {

// The trapezoid split into three equal thirds of the travel time.
MoveProfile Thirds(double D, double v, double a, double t, double third) {
  MoveProfile p;
  p.travelDistance = D;
  p.maxVelocity = v;
  p.acceleration = a;
  p.travelTime = t;
  p.accelTime = third;
  p.cruiseTime = third;
  p.decelTime = third;
  return p;
}

// Like Thirds but with no cruise: acceleration and deceleration take half the travel time each.
MoveProfile Triangle(double D, double v, double a, double t, double half) {
  MoveProfile p;
  p.travelDistance = D;
  p.maxVelocity = v;
  p.acceleration = a;
  p.travelTime = t;
  p.accelTime = half;
  p.cruiseTime = 0.0;
  p.decelTime = half;
  return p;
}

// V/A is the time to reach V, and D/V is the time to cover D at V. Example D = 1, V = 2, A = 1: 2
// > 0.5, so v = 1, t = 2, accelTime 1 and cruise 0. With A = 10: t = 0.5 + 0.2 = 0.7, accelTime
// 0.2 and cruise 0.3.
SolveResult VelocityAndAcceleration(double D, double V, double A) {
  double v = 0.0;
  double t = 0.0;
  if (V / A > D / V) {  // too short to reach V: the fastest triangle the acceleration allows
    v = std::sqrt(D * A);
    t = 2.0 * D / v;
  } else {
    v = V;
    t = D / V + V / A;
  }
  MoveProfile p;
  p.travelDistance = D;
  p.maxVelocity = v;
  p.acceleration = A;
  p.travelTime = t;
  p.accelTime = v / A;
  p.decelTime = p.accelTime;
  p.cruiseTime = t - 2.0 * p.accelTime;
  return p;
}

// Cruising at V gives D = V·(T − ta), so ta = T − D/V and a = V²/(V·T − D). D ≥ V·T would make ta
// ≤ 0. Example D = 1, V = 2, T = 1: a = 4, ta = 0.5, cruise 0.
SolveResult VelocityAndTime(double D, double V, double T) {
  if (D >= V * T) return MessageSlot::VelocityTooLow;
  MoveProfile p;
  p.travelDistance = D;
  p.travelTime = T;
  p.acceleration = V * V / (V * T - D);
  p.accelTime = V / p.acceleration;
  p.cruiseTime = T - 2.0 * p.accelTime;
  p.maxVelocity = V;
  // Example D = 1, V = 4, T = 1: ta = 0.75 and cruise = −0.5, so the result becomes the triangle v
  // = 2, ta = 0.5, a = 4.
  if (p.cruiseTime < 0.0) {  // more velocity than the move needs: the triangle over T
    p.maxVelocity = 2.0 * D / T;
    p.accelTime = T * 0.5;
    p.cruiseTime = 0.0;
    p.acceleration = p.maxVelocity / p.accelTime;
  }
  p.decelTime = p.accelTime;
  return p;
}

// D = v·(T − v/A) gives v² − A·T·v + A·D = 0. The roots are (AT ± s)/2, r2 comes from their sum
// being AT, and the smaller root is taken. Example D = 1, A = 8, T = 1: s ≈ 5.657, v ≈ 1.17, ta ≈
// 0.146, cruise ≈ 0.707.
SolveResult AccelerationAndTime(double D, double A, double T) {
  const double at = A * T;
  if (4.0 * D * A > at * at) return MessageSlot::AccelerationTooLow;
  const double s = std::sqrt(at * at - 4.0 * D * A);
  const double r1 = (at + s) * 0.5;
  const double r2 = at - r1;
  MoveProfile p;
  p.travelDistance = D;
  p.travelTime = T;
  p.acceleration = A;
  p.maxVelocity = r1 < r2 ? r1 : r2;
  p.accelTime = p.maxVelocity / A;
  if (2.0 * p.accelTime > T) {
    p.accelTime = T * 0.5;
    p.cruiseTime = 0.0;
    p.maxVelocity = A * p.accelTime;
  } else {
    p.cruiseTime = T - 2.0 * p.accelTime;
  }
  p.decelTime = p.accelTime;
  return p;
}

SolveResult SolveTrapezoidal(PreferenceOptions o, double D, double V, double A, double T) {
  if (o.velocity && !o.acceleration && !o.time) {
    if (V == 0.0) return MessageSlot::MaxVelocityNotDefined;
    // Cruise covers V·(2t/3), so t = 1.5·D/V. Example D = 3, V = 2: t = 2.25, third 0.75, a =
    // 2/0.75.
    const double t = (3.0 * D / V) * 0.5;
    const double third = t / 3.0;
    return Thirds(D, V, V / third, t, third);
  }
  if (!o.velocity && o.acceleration && !o.time) {
    if (A == 0.0) return MessageSlot::MaxAccelerationNotDefined;
    // t = 3·ta = 3v/A and D = v·(t − ta) = 2v²/A. Example D = 2, A = 4: v = 2, t = 1.5.
    const double v = std::sqrt(D * A * 0.5);
    const double t = 3.0 * v / A;
    return Thirds(D, v, A, t, t / 3.0);
  }
  if (!o.velocity && !o.acceleration && o.time) {
    if (T == 0.0) return MessageSlot::TravelTimeNotDefined;
    // v = D/(T − ta) written as 2D/(T + ta), both being 1.5·D/T. Example D = 3, T = 3: ta = 1, v =
    // 1.5.
    const double ta = T / 3.0;
    const double v = 2.0 * D / (T + ta);
    return Thirds(D, v, v / ta, T, ta);
  }
  if (o.velocity && o.acceleration && !o.time) {
    if (V == 0.0) return MessageSlot::MaxVelocityNotDefined;
    if (A == 0.0) return MessageSlot::MaxAccelerationNotDefined;
    return VelocityAndAcceleration(D, V, A);
  }
  if (o.velocity && !o.acceleration && o.time) {
    if (V == 0.0) return MessageSlot::MaxVelocityNotDefined;
    if (T == 0.0) return MessageSlot::TravelTimeNotDefined;
    return VelocityAndTime(D, V, T);
  }
  if (!o.velocity && o.acceleration && o.time) {
    if (A == 0.0) return MessageSlot::MaxAccelerationNotDefined;
    if (T == 0.0) return MessageSlot::TravelTimeNotDefined;
    return AccelerationAndTime(D, A, T);
  }
  return MessageSlot::PreferencesNotSelected;  // none, or all three
}

SolveResult SolveTriangular(PreferenceOptions o, double D, double V, double A, double T) {
  // Exactly one preference must be set; zero, two or three are refused.
  const int flags = int(o.velocity) + int(o.acceleration) + int(o.time);
  if (flags != 1) return MessageSlot::PreferencesNotSelected;
  if (o.velocity) {
    if (V == 0.0) return MessageSlot::MaxVelocityNotDefined;
    const double t = 2.0 * D / V;
    const double half = t * 0.5;
    return Triangle(D, V, V / half, t, half);
  }
  if (o.acceleration) {
    if (A == 0.0) return MessageSlot::MaxAccelerationNotDefined;
    // D = A·(t/2)², so t = √(4D/A). Example D = 1, A = 4: t = 1, v = 2.
    const double t = std::sqrt(4.0 * D / A);
    return Triangle(D, 2.0 * D / t, A, t, t * 0.5);
  }
  if (T == 0.0) return MessageSlot::TravelTimeNotDefined;
  const double v = 2.0 * D / T;
  const double half = T * 0.5;
  return Triangle(D, v, v / half, T, half);
}

}  // namespace

SolveResult SolveMoveProfile(ProfileShape shape, PreferenceOptions preferences, double D, double V,
                             double A, double T) {
  return shape == ProfileShape::Trapezoidal ? SolveTrapezoidal(preferences, D, V, A, T)
                                            : SolveTriangular(preferences, D, V, A, T);
}

}  // namespace zolt
