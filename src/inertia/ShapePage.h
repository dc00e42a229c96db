#pragma once

#include "controls/PageControls.h"
#include "inertia/ShapeDescription.h"
#include "inertia/ShapeInertia.h"

namespace zolt {

// The logic of one shape page of the inertia calculator: its enabling rules and the reading of
// its entries. Every value lives in the page's controls; the object keeps none.
class ShapePage {
 public:
  ShapePage(ShapeKind kind, PageControls& controls);

  ShapeKind Kind() const { return kind_; }
  const ShapeDescription& Description() const { return DescribeShape(kind_); }

  // Mass entry chosen, the material list filled and unselected, every edit field empty.
  void OnInitDialog();
  void OnMassEntryClicked();
  void OnDensityEntryClicked();
  void OnSelchangeMaterial();

  // Every field of the shape, whatever the entry mode and whether it is enabled.
  ShapeInputs ReadInputs() const;

 private:
  void EnableDensityOnlyDimension(bool enabled);

  ShapeKind kind_;
  PageControls& controls_;
};

}  // namespace zolt
