#pragma once

#include <string>

namespace zolt {

// The solids of the inertia calculator, in the order of its shape list and of its pages.
enum class ShapeKind { SolidCylinder, HollowCylinder, SolidRectangle, Sphere, Cone, FrustumCone };

inline constexpr int kShapeKindCount = 6;

// MassEntry: the mass is typed. DensityEntry: the mass is volume times density.
enum class EntryMode { MassEntry, DensityEntry };

// What one shape page holds when a calculation runs: dimensions in m, mass in kg, density in
// kg/m^3. A shape ignores the dimensions it does not have.
struct ShapeInputs {
  double outerDiameter = 0.0;
  double innerDiameter = 0.0;
  double length = 0.0;
  double width = 0.0;
  double height = 0.0;
  double diameter = 0.0;
  double baseRadius = 0.0;
  double topRadius = 0.0;
  double mass = 0.0;
  double density = 0.0;
  EntryMode mode = EntryMode::MassEntry;
};

// Either the moment of inertia (kg*m^2) about the shape's axis of symmetry together with the
// mass it was computed with, or the fixed English message of a refused input.
struct ShapeInertiaResult {
  double inertia = 0.0;
  double mass = 0.0;
  std::string failure;  // empty when computed

  bool Failed() const { return !failure.empty(); }
};

// Pure; no value is range-checked except the two radius orders below, so zero, negative or
// empty entries are computed as they stand.
// Failures: "The Inner Diameter should be less than the Outer Diameter!" (hollow cylinder),
// "The Top Radius should be less than the Base Radius!" (frustum).
ShapeInertiaResult ComputeShapeInertia(ShapeKind kind, const ShapeInputs& inputs);

}  // namespace zolt
