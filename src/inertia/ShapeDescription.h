#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "controls/InertiaControlIds.h"
#include "controls/PageControls.h"
#include "inertia/ShapeInertia.h"

namespace zolt {

// One control of a shape page with its fixed English texts; the unit is empty where none is
// shown. The calculator's texts never change with the interface language.
struct FieldDescription {
  ControlId id;
  std::string_view label;
  std::string_view unit;
};

// What distinguishes one shape page from another: the page logic enables and reads by it, and
// the windowed dialog builds its widgets from it. A page's column, top to bottom: the
// dimensions used in both modes, "Mass Entry" and "Mass", the density radio, the dimension used
// only in DensityEntry, "Material" and "Density".
struct ShapeDescription {
  ShapeKind kind;
  std::string_view shapeListText;
  std::vector<FieldDescription> dimensions;              // used in both modes, top to bottom
  std::optional<FieldDescription> densityOnlyDimension;  // enabled only in DensityEntry
  FieldDescription densityRadio;
  // "Density" is typed only for the material "Other"; elsewhere it is editable throughout
  // DensityEntry.
  bool densityEditableOnlyForOther;
};

// The controls every shape page has.
inline constexpr FieldDescription kMassEntryRadio{inertia_ids::kMassEntry, "Mass Entry", ""};
inline constexpr FieldDescription kMassField{inertia_ids::kMass, "Mass", "Kg"};
inline constexpr FieldDescription kMaterialField{inertia_ids::kMaterial, "Material", ""};
inline constexpr FieldDescription kDensityField{inertia_ids::kDensity, "Density", "Kg/m³"};

const ShapeDescription& DescribeShape(ShapeKind kind);

}  // namespace zolt
