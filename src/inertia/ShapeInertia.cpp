#include "inertia/ShapeInertia.h"

namespace zolt {
namespace {

// The calculator's pi and the two factors derived from it, kept as the literals the users'
// numbers have always been computed with (the cone factor is not the rounded quotient pi / 3).
constexpr double kPi = 3.1415926;
constexpr double kSphereFactor = 4.188790133333333;  // 4/3 pi
constexpr double kConeFactor = 1.0471975333333332;   // 1/3 pi

double MassFrom(const ShapeInputs& inputs, double volume) {
  return inputs.mode == EntryMode::MassEntry ? inputs.mass : volume * inputs.density;
}

ShapeInertiaResult Computed(double inertia, double mass) { return {inertia, mass, {}}; }

ShapeInertiaResult Failure(const char* message) { return {0.0, 0.0, message}; }

ShapeInertiaResult SolidCylinder(const ShapeInputs& in) {
  const double r = in.outerDiameter * 0.5;
  const double m = MassFrom(in, kPi * (r * r) * in.length);
  return Computed(0.5 * m * (r * r), m);
}

ShapeInertiaResult HollowCylinder(const ShapeInputs& in) {
  const double ro = in.outerDiameter * 0.5;
  const double ri = in.innerDiameter * 0.5;
  if (ri >= ro) return Failure("The Inner Diameter should be less than the Outer Diameter!");
  const double m = MassFrom(in, kPi * (ro * ro - ri * ri) * in.length);
  return Computed(0.5 * m * (ro * ro + ri * ri), m);
}

ShapeInertiaResult SolidRectangle(const ShapeInputs& in) {
  const double m = MassFrom(in, in.width * in.length * in.height);
  return Computed(m * (in.width * in.width + in.height * in.height) / 12, m);
}

ShapeInertiaResult Sphere(const ShapeInputs& in) {
  const double r = in.diameter * 0.5;
  const double m = MassFrom(in, kSphereFactor * (r * r * r));
  return Computed(0.4 * m * (r * r), m);
}

ShapeInertiaResult Cone(const ShapeInputs& in) {
  const double r = in.baseRadius;  // entered as a radius, not halved
  const double m = MassFrom(in, kConeFactor * (r * r) * in.height);
  return Computed(0.3 * m * (r * r), m);
}

// A homogeneous frustum: J = 0.3 m (R^5 - r^5) / (R^3 - r^3). The quotient is evaluated as
// R^2 + r^3 (R + r) / (R^2 + R r + r^2), which has no cancellation as r approaches R and which,
// with r = 0, performs exactly the cone's operations, so a pointed frustum is the cone bit for bit.
ShapeInertiaResult FrustumCone(const ShapeInputs& in) {
  const double big = in.baseRadius;
  const double small = in.topRadius;
  if (small >= big) return Failure("The Top Radius should be less than the Base Radius!");
  const double sum = big * big + big * small + small * small;
  const double m = MassFrom(in, kConeFactor * sum * in.height);
  const double quotient = big * big + small * small * small * (big + small) / sum;
  return Computed(0.3 * m * quotient, m);
}

}  // namespace

ShapeInertiaResult ComputeShapeInertia(ShapeKind kind, const ShapeInputs& inputs) {
  switch (kind) {
    case ShapeKind::SolidCylinder: return SolidCylinder(inputs);
    case ShapeKind::HollowCylinder: return HollowCylinder(inputs);
    case ShapeKind::SolidRectangle: return SolidRectangle(inputs);
    case ShapeKind::Sphere: return Sphere(inputs);
    case ShapeKind::Cone: return Cone(inputs);
    case ShapeKind::FrustumCone: return FrustumCone(inputs);
  }
  return Computed(0.0, 0.0);
}

}  // namespace zolt
