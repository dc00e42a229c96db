#pragma once

#include <array>
#include <string_view>

#include "controls/PageControls.h"
#include "inertia/ShapePage.h"

namespace zolt {

// The calculator's fixed English texts; the language switch leaves them alone. The shape list
// texts come from DescribeShape.
inline constexpr std::string_view kCalculatorTitle = "Inertia Calculator";
inline constexpr std::string_view kObjectShapeLabel = "Object Shape";
inline constexpr std::string_view kCalcInertiaLabel = "Calc. Inertia";
inline constexpr std::string_view kCalcInertiaUnit = "Kg-m^2";
inline constexpr std::string_view kCalculateButton = "Calculate";
inline constexpr std::string_view kAcceptButton = "Accept";

// What the calculator does to windows rather than to controls.
class InertiaCalculatorView {
 public:
  // Makes the shape page of that index the only visible one; -1 hides all six.
  virtual void ShowShapePage(int index) = 0;
  virtual void HideCalculator() = 0;
  virtual ~InertiaCalculatorView() = default;
};

// The logic of the inertia calculator: the shape list, the six shape pages, "Calculate" and
// "Accept", which carries the result into the rotary page's "Payload Inertia".
class InertiaCalculator {
 public:
  // shapePages: the controls of each shape page in ShapeKind order, none null. All references
  // must outlive the calculator.
  InertiaCalculator(PageControls& calculator, std::array<PageControls*, kShapeKindCount> shapePages,
                    InertiaCalculatorView& view, PageControls& rotaryPage);

  // Fills the shape list, initialises the six pages, selects "Solid Cylinder" and shows its
  // page; the result stays empty.
  void OnInitDialog();
  void OnSelchangeShape();
  void OnCalculate();
  void OnAccept();

  // The page logic of one shape, to which the window forwards its radio and material events.
  ShapePage& Page(ShapeKind kind);

 private:
  double CalculateSelected();

  PageControls& calculator_;
  std::array<ShapePage, kShapeKindCount> pages_;
  InertiaCalculatorView& view_;
  PageControls& rotaryPage_;
};

}  // namespace zolt
