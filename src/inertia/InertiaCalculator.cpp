/*
 * Drives the inertia calculator dialog through PageControls and the view. OnInitDialog fills the
 * shape list and initialises each ShapePage, and a selection change shows the matching page.
 * OnCalculate writes the selected shape's formatted result into the result field, and OnAccept
 * copies that field into the rotary page. Pages are held in ShapeKind order, like the list
 * entries, so a list index, a page index and a ShapeKind value name the same shape; Page and
 * CalculateSelected rely on this.
 */
#include "inertia/InertiaCalculator.h"

#include "controls/ControlIds.h"
#include "controls/InertiaControlIds.h"
#include "numbers/ShownNumber.h"
#include "numbers/TextToNumber.h"

namespace zolt {

namespace id = inertia_ids;

// shapePages are dereferenced by index, each index matching its ShapeKind's enumerator value.
InertiaCalculator::InertiaCalculator(PageControls& calculator,
                                     std::array<PageControls*, kShapeKindCount> shapePages,
                                     InertiaCalculatorView& view, PageControls& rotaryPage)
    : calculator_(calculator),
      pages_{{
          ShapePage(ShapeKind::SolidCylinder, *shapePages[0]),
          ShapePage(ShapeKind::HollowCylinder, *shapePages[1]),
          ShapePage(ShapeKind::SolidRectangle, *shapePages[2]),
          ShapePage(ShapeKind::Sphere, *shapePages[3]),
          ShapePage(ShapeKind::Cone, *shapePages[4]),
          ShapePage(ShapeKind::FrustumCone, *shapePages[5]),
      }},
      view_(view),
      rotaryPage_(rotaryPage) {}

void InertiaCalculator::OnInitDialog() {
  calculator_.ClearList(id::kShapeList);
  for (ShapePage& page : pages_) {
    calculator_.AddListEntry(id::kShapeList, page.Description().shapeListText);
    page.OnInitDialog();
  }
  calculator_.SelectListEntry(id::kShapeList, 0);
  view_.ShowShapePage(0);
  calculator_.SetText(id::kCalcInertia, "");
}

void InertiaCalculator::OnSelchangeShape() {
  const int selected = calculator_.ListSelection(id::kShapeList);
  // With no selection (negative), the page already shown stays.
  if (selected >= 0) view_.ShowShapePage(selected);
}

void InertiaCalculator::OnCalculate() {
  // A refused input shows its message and then writes 0 into the field.
  calculator_.SetText(id::kCalcInertia, FormatKeepingSmallDigits(CalculateSelected()));
}

void InertiaCalculator::OnAccept() {
  // Whatever the field holds is carried, also a value typed there by hand.
  const double inertia = TextToNumber(calculator_.Text(id::kCalcInertia));
  rotaryPage_.SetText(ids::kPayloadInertiaCalculated, FormatKeepingSmallDigits(inertia));
  view_.HideCalculator();
}

ShapePage& InertiaCalculator::Page(ShapeKind kind) {
  return pages_[static_cast<std::size_t>(kind)];
}

// The selected shape's inertia; 0 with no selection or after the message of a refused input.
double InertiaCalculator::CalculateSelected() {
  const int selected = calculator_.ListSelection(id::kShapeList);
  // Both bounds guard the index into pages_, not only the negative no-selection value.
  if (selected < 0 || selected >= kShapeKindCount) return 0.0;
  const ShapePage& page = pages_[static_cast<std::size_t>(selected)];
  const ShapeInertiaResult result = ComputeShapeInertia(page.Kind(), page.ReadInputs());
  if (result.Failed()) {
    calculator_.ShowMessage(result.failure);
    return 0.0;
  }
  return result.inertia;
}

}  // namespace zolt
