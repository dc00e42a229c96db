/*
 * Builds each shape page's description from a few shared field descriptions, so a control such as
 * Length keeps one id and label wherever it appears. DescribeShape indexes a table laid out in
 * ShapeKind order, so the entry at each index must describe that kind.
 */
#include "inertia/ShapeDescription.h"

#include <array>

#include "controls/InertiaControlIds.h"

namespace zolt {
namespace {

namespace id = inertia_ids;

constexpr FieldDescription kOuterDiameter{id::kOuterDiameter, "Outer Diameter", "m"};
constexpr FieldDescription kInnerDiameter{id::kInnerDiameter, "Inner Diameter", "m"};
constexpr FieldDescription kLength{id::kLength, "Length", "m"};
constexpr FieldDescription kWidth{id::kWidth, "Width", "m"};
constexpr FieldDescription kHeight{id::kHeight, "Height", "m"};
constexpr FieldDescription kDiameter{id::kDiameter, "Diameter", "m"};
constexpr FieldDescription kBaseRadius{id::kBaseRadius, "Base Radius", "m"};
constexpr FieldDescription kTopRadius{id::kTopRadius, "Top Radius", "m"};

// Radio descriptions have no unit; the three differ only in the dimension their label names.
constexpr FieldDescription kLengthDensityRadio{id::kLengthDensityEntry, "Length/Density Entry", ""};
constexpr FieldDescription kDensityRadio{id::kDensityEntry, "Density Entry", ""};
constexpr FieldDescription kHeightDensityRadio{id::kHeightDensityEntry, "Height/Density Entry", ""};

}  // namespace

// The same field can play different roles. Length is a both-mode dimension of the rectangle but is
// density-only for the cylinders; Height is likewise both-mode for the rectangle but density-only
// for the cones. Only the solid cylinder and the cone keep Density typed solely for Other.
const ShapeDescription& DescribeShape(ShapeKind kind) {
  static const std::array<ShapeDescription, kShapeKindCount> kShapes{{
      {ShapeKind::SolidCylinder,
       "Solid Cylinder",
       {kOuterDiameter},
       kLength,
       kLengthDensityRadio,
       true},
      {ShapeKind::HollowCylinder,
       "Hollow Cylinder",
       {kOuterDiameter, kInnerDiameter},
       kLength,
       kLengthDensityRadio,
       false},
      {ShapeKind::SolidRectangle,
       "Solid Rectangle",
       {kLength, kWidth, kHeight},
       std::nullopt,
       kDensityRadio,
       false},
      {ShapeKind::Sphere, "Sphere", {kDiameter}, std::nullopt, kDensityRadio, false},
      {ShapeKind::Cone, "Cone", {kBaseRadius}, kHeight, kHeightDensityRadio, true},
      {ShapeKind::FrustumCone,
       "Frustum Cone",
       {kBaseRadius, kTopRadius},
       kHeight,
       kHeightDensityRadio,
       false},
  }};
  // There is no bounds check here, so kind must be one of the six enumerators.
  return kShapes[static_cast<std::size_t>(kind)];
}

}  // namespace zolt
