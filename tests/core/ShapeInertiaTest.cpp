/*
 * Checks ComputeShapeInertia, which takes a ShapeKind and a ShapeInputs record and returns a
 * ShapeInertiaResult with mass, inertia and an optional failure message. The tests cover the
 * radius-order rejection for the hollow cylinder and the frustum, default inputs giving zero, mass
 * entry ignoring the length, the pointed frustum matching the cone bit for bit, the frustum
 * against an independent disc integration, and the frustum's accuracy as it approaches a cylinder.
 * Small builders fill ShapeInputs per shape so each case states only its shape's dimensions and
 * the entry mode.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "inertia/ShapeInertia.h"

namespace zolt {
namespace {

// Compared verbatim against result.failure, so wording and punctuation must match the calculator's
// text exactly.
constexpr const char* kHollowMessage = "The Inner Diameter should be less than the Outer Diameter!";
constexpr const char* kFrustumMessage = "The Top Radius should be less than the Base Radius!";

// Length, mass and density are fixed, so only the diameters and the mode vary; both mass and
// density are filled so either mode has a non-zero value to work with. The density is the same
// figure the material table gives Aluminum.
ShapeInputs HollowCylinder(double outer, double inner, EntryMode mode) {
  ShapeInputs in;
  in.outerDiameter = outer;
  in.innerDiameter = inner;
  in.length = 0.5;
  in.mass = 3.0;
  in.density = 2664.19;
  in.mode = mode;
  return in;
}

// Every field is passed in, so a test can zero the mass or the density to show that the chosen
// mode reads only the other one.
ShapeInputs Frustum(double base, double top, double height, double mass, double density,
                    EntryMode mode) {
  ShapeInputs in;
  in.baseRadius = base;
  in.topRadius = top;
  in.height = height;
  in.mass = mass;
  in.density = density;
  in.mode = mode;
  return in;
}

// Any mode other than MassEntry is labelled density entry.
const char* ModeName(EntryMode mode) {
  return mode == EntryMode::MassEntry ? "mass entry" : "density entry";
}

TEST(ShapeInertiaTest, RadiusOrderIsCheckedInBothEntryModes) {
  struct Case {
    const char* name;
    ShapeKind kind;
    ShapeInputs inputs;
    const char* message;
  };
  // Equal sizes fail too, so the order is strict: inner below outer, top below base. Both-zero
  // inputs also fail, which is why the next test leaves these two shapes out of its empty-input
  // loop.
  const Case cases[] = {
      {"equal diameters, mass entry", ShapeKind::HollowCylinder,
       HollowCylinder(0.1, 0.1, EntryMode::MassEntry), kHollowMessage},
      {"equal diameters, density entry", ShapeKind::HollowCylinder,
       HollowCylinder(0.1, 0.1, EntryMode::DensityEntry), kHollowMessage},
      {"inner diameter larger", ShapeKind::HollowCylinder,
       HollowCylinder(0.1, 0.2, EntryMode::MassEntry), kHollowMessage},
      {"both diameters zero", ShapeKind::HollowCylinder,
       HollowCylinder(0.0, 0.0, EntryMode::MassEntry), kHollowMessage},
      {"equal radii, mass entry", ShapeKind::FrustumCone,
       Frustum(0.1, 0.1, 0.2, 1.0, 1000, EntryMode::MassEntry), kFrustumMessage},
      {"equal radii, density entry", ShapeKind::FrustumCone,
       Frustum(0.1, 0.1, 0.2, 1.0, 1000, EntryMode::DensityEntry), kFrustumMessage},
      {"top radius larger", ShapeKind::FrustumCone,
       Frustum(0.1, 0.3, 0.2, 1.0, 1000, EntryMode::MassEntry), kFrustumMessage},
      {"everything zero", ShapeKind::FrustumCone,
       Frustum(0.0, 0.0, 0.0, 0.0, 0.0, EntryMode::MassEntry), kFrustumMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShapeInertiaResult result = ComputeShapeInertia(c.kind, c.inputs);
    // Both the flag and the exact text are checked, so a failure must carry the shape's own
    // message.
    EXPECT_TRUE(result.Failed());
    EXPECT_EQ(result.failure, c.message);
  }
  // Just inside the limit both compute.
  EXPECT_FALSE(ComputeShapeInertia(ShapeKind::HollowCylinder,
                                   HollowCylinder(0.1, 0.0999999, EntryMode::MassEntry))
                   .Failed());
  // A gap of 1e-7 is enough to pass; the density of 0 is irrelevant in mass entry, so only the
  // radius order decides.
  EXPECT_FALSE(ComputeShapeInertia(ShapeKind::FrustumCone,
                                   Frustum(0.1, 0.0999999, 0.2, 1, 0, EntryMode::MassEntry))
                   .Failed());
}

// Only the four shapes without a radius-order rule; an all-zero hollow cylinder or frustum fails
// instead, as the cases above show.
TEST(ShapeInertiaTest, EmptyEntriesGiveZeroWithoutFailure) {
  for (const ShapeKind kind :
       {ShapeKind::SolidCylinder, ShapeKind::SolidRectangle, ShapeKind::Sphere, ShapeKind::Cone}) {
    for (const EntryMode mode : {EntryMode::MassEntry, EntryMode::DensityEntry}) {
      SCOPED_TRACE(::testing::Message()
                   << "shape " << static_cast<int>(kind) << ", " << ModeName(mode));
      // Relies on a default ShapeInputs having zero dimensions, mass and density, so the result
      // must be exactly 0 and not a failure or NaN.
      ShapeInputs empty;
      empty.mode = mode;
      const ShapeInertiaResult result = ComputeShapeInertia(kind, empty);
      EXPECT_FALSE(result.Failed());
      EXPECT_EQ(result.inertia, 0.0);
      EXPECT_EQ(result.mass, 0.0);
    }
  }
}

// Expected inertia is m (w² + h²) / 12 = 12 · (0.04 + 0.01) / 12 = 0.05. It must not move as the
// length goes from 0 to 100, because in mass entry the length would only enter through the volume.
TEST(ShapeInertiaTest, MassEntryUsesTheTypedMassAndIgnoresVolumeOnlyDimensions) {
  ShapeInputs rectangle;
  rectangle.width = 0.2;
  rectangle.height = 0.1;
  rectangle.mass = 12.0;
  rectangle.density = 7750.37;  // ignored in mass entry
  for (const double length : {0.0, 0.3, 100.0}) {
    SCOPED_TRACE(::testing::Message() << "length " << length);
    rectangle.length = length;
    const ShapeInertiaResult result = ComputeShapeInertia(ShapeKind::SolidRectangle, rectangle);
    EXPECT_DOUBLE_EQ(result.inertia, 0.05);
    EXPECT_EQ(result.mass, 12.0);
  }
}

// A pointed frustum is the cone: same mass and same inertia, to the last bit, in both modes.
TEST(ShapeInertiaTest, FrustumWithZeroTopRadiusIsTheConeBitForBit) {
  // Radii run from 1e-100 to 1e100 and include a value with no short binary form, so any
  // difference in the order of floating-point operations between the two shapes would show up.
  const double baseRadii[] = {0.1, 0.05, 1.0, 0.3333333333333333, 7.77, 1e-100, 1e100, 123.456};
  const double heights[] = {0.3, 0.01, 2.5, 1e-3};
  const double masses[] = {2.0, 0.123456789, 1e5};
  const double densities[] = {1107.2, 7750.37, 0.5};
  // Negative zero must give the same bits as the cone, whose inputs always get +0.0 below.
  for (const double top : {0.0, -0.0}) {
    for (const double base : baseRadii) {
      for (const double height : heights) {
        // Masses and densities share one index, so each mass is paired with one density rather
        // than every combination.
        for (std::size_t i = 0; i < std::size(masses); ++i) {
          for (const EntryMode mode : {EntryMode::MassEntry, EntryMode::DensityEntry}) {
            SCOPED_TRACE(::testing::Message()
                         << "R " << base << " r " << top << " h " << height << " m " << masses[i]
                         << " rho " << densities[i] << ", " << ModeName(mode));
            const ShapeInputs frustumInputs =
                Frustum(base, top, height, masses[i], densities[i], mode);
            ShapeInputs coneInputs = frustumInputs;
            coneInputs.topRadius = 0.0;
            const ShapeInertiaResult frustum =
                ComputeShapeInertia(ShapeKind::FrustumCone, frustumInputs);
            const ShapeInertiaResult cone = ComputeShapeInertia(ShapeKind::Cone, coneInputs);
            ASSERT_FALSE(frustum.Failed());
            // bit_cast compares raw bits, so even a last-place difference fails, which
            // EXPECT_DOUBLE_EQ's four-ulp tolerance would let through.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(frustum.inertia),
                      std::bit_cast<std::uint64_t>(cone.inertia));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(frustum.mass),
                      std::bit_cast<std::uint64_t>(cone.mass));
          }
        }
      }
    }
  }
}

// The frustum's mass and inertia integrated over thin discs (Simpson's rule), with the
// calculator's pi, as an independent check of the closed forms.
struct Integrated {
  double mass;
  double inertia;
};

// Simpson's rule over kSlices slices, with the radius going linearly from base at i = 0 to top at
// i = kSlices. Each disc adds density·area to the mass sum and half of that times r² to the
// inertia sum; weights run 1, 4, 2, …, 4, 1 and the sums are scaled by step / 3. The mass
// integrand is quadratic in height, so Simpson is exact there up to rounding; the inertia
// integrand is quartic, with a relative error near (1/2000)⁴ ≈ 6e-14, inside the 1e-12 tolerance.
Integrated IntegrateFrustum(double base, double top, double height, double density) {
  // Must match the calculator's truncated value: the exact pi differs by about 1.7e-8 relative,
  // far outside the 1e-12 tolerance below.
  constexpr double kPi = 3.1415926;
  // Simpson's weighting pairs slices, so the count must be even for the last point to get weight 1
  // after a 4.
  constexpr int kSlices = 2000;  // even
  const double step = height / kSlices;
  double massSum = 0.0;
  double inertiaSum = 0.0;
  for (int i = 0; i <= kSlices; ++i) {
    const double radius = base + (top - base) * i / kSlices;
    const double weight = (i == 0 || i == kSlices) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    const double area = kPi * radius * radius;
    massSum += weight * density * area;
    inertiaSum += weight * 0.5 * density * area * radius * radius;  // disc: m r^2 / 2
  }
  return {massSum * step / 3.0, inertiaSum * step / 3.0};
}

TEST(ShapeInertiaTest, FrustumMatchesDiscIntegration) {
  struct Case {
    double base, top, height, density;
  };
  // A negative top radius passes the order check (-0.05 < 0.1), and because the radius enters
  // squared, the closed forms are still expected to agree with the integration.
  const Case cases[] = {
      {0.1, 0.05, 0.2, 7750.37}, {0.1, 0.0, 0.3, 1107.2},   {0.5, 0.4999, 0.1, 2664.19},
      {2.0, 0.1, 1.0, 1000.0},   {0.1, -0.05, 0.2, 1000.0}, {0.02, 0.019, 0.05, 8303.97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "R " << c.base << " r " << c.top << " h " << c.height << " rho " << c.density);
    const Integrated expected = IntegrateFrustum(c.base, c.top, c.height, c.density);
    const ShapeInertiaResult result = ComputeShapeInertia(
        ShapeKind::FrustumCone,
        Frustum(c.base, c.top, c.height, 0.0, c.density, EntryMode::DensityEntry));
    ASSERT_FALSE(result.Failed());
    // Relative tolerances, so the check holds equally for the 0.02 m and the 2 m radius cases.
    EXPECT_NEAR(result.mass, expected.mass, 1e-12 * expected.mass);
    EXPECT_NEAR(result.inertia, expected.inertia, 1e-12 * expected.inertia);
  }
}

// As the top radius approaches the base radius the frustum becomes a cylinder (J -> m R^2 / 2);
// (R^5 - r^5) / (R^3 - r^3) evaluated as written would lose most of its digits there.
TEST(ShapeInertiaTest, FrustumApproachesTheCylinderWithoutCancellation) {
  const double base = 0.1;
  const double mass = 4.0;
  // With R = 0.1 and a gap of 1e-15, R⁵ − r⁵ is about 5e-19 against R⁵ = 1e-5, so evaluating that
  // difference directly would lose about 14 digits; the expected value uses the cancelled-out form
  // instead.
  for (const double gap : {1e-6, 1e-9, 1e-12, 1e-15}) {
    const double top = base - gap;
    const ShapeInertiaResult result = ComputeShapeInertia(
        ShapeKind::FrustumCone, Frustum(base, top, 0.1, mass, 0.0, EntryMode::MassEntry));
    // Exact quotient: R^2 (1 + t + t^2 + t^3 + t^4) / (1 + t + t^2) with t = r / R.
    const double t = top / base;
    const double quotient =
        base * base * (1 + t + t * t + t * t * t + t * t * t * t) / (1 + t + t * t);
    // As t → 1 the quotient goes to (5/3) R², so the inertia goes to 0.3 · 4 · 0.01 · 5/3 = 0.02 =
    // m R² / 2; a tolerance of 1e-16 allows only a few dozen ulps at that size.
    EXPECT_NEAR(result.inertia, 0.3 * mass * quotient, 1e-16) << gap;
  }
}

}  // namespace
}  // namespace zolt
