/*
 * Tests of the inertia calculator, run on in-memory controls: one set holds the shape list and the
 * result field, each shape has its own page set, a rotary set receives what Accept carries, and a
 * recording view stands in for the window. SetUp opens the dialog before each test. A test selects
 * a shape, types into that shape's page, then calls OnCalculate or OnAccept and reads the result
 * field, the messages, the rotary field and what the view recorded.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "controls/InertiaControlIds.h"
#include "controls/MemoryControls.h"
#include "inertia/InertiaCalculator.h"

namespace zolt {
namespace {

namespace id = inertia_ids;

// Accept writes the carried value into this field of the rotary controls, where the tests read it.
constexpr ControlId kRotaryPayloadInertia = 1115;
// Indexes into each page's material list of seven entries; the tests expect steel to give density
// 7750.37 and plastic 1107.2.
constexpr int kSteel = 0;
constexpr int kPlastic = 4;

// Keeps every ShowShapePage index in call order and counts HideCalculator calls, so a test can
// check which page was shown and that each Accept closed the calculator once.
class RecordingView final : public InertiaCalculatorView {
 public:
  void ShowShapePage(int index) override { shown.push_back(index); }
  void HideCalculator() override { ++hidden; }

  std::vector<int> shown;
  int hidden = 0;
};

class InertiaCalculatorTest : public testing::Test {
 protected:
  // "untouched" lets a test prove nothing reached the rotary page before Accept; OnInitDialog
  // fills the shape list and shows page 0, which every test assumes.
  void SetUp() override {
    rotary.SetText(kRotaryPayloadInertia, "untouched");
    calculator.OnInitDialog();
  }

  // The pages are handed to the calculator in the same order, so a shape's enum value picks both
  // the test's page and the calculator's.
  MemoryControls& PageOf(ShapeKind kind) { return pages[static_cast<std::size_t>(kind)]; }

  // Setting the selection alone notifies no one; OnSelchangeShape is the call that makes the
  // calculator read it, as the window's event would.
  void SelectShape(ShapeKind kind) {
    controls.SelectListEntry(id::kShapeList, static_cast<int>(kind));
    calculator.OnSelchangeShape();
  }

  void Type(ShapeKind kind, const std::vector<std::pair<ControlId, const char*>>& entries) {
    for (const auto& [field, text] : entries) PageOf(kind).SetText(field, text);
  }

  std::string Result() const { return controls.Text(id::kCalcInertia); }

  MemoryControls controls;
  std::array<MemoryControls, kShapeKindCount> pages;
  MemoryControls rotary;
  RecordingView view;
  // Declared after every control set and the view, so these already exist when the calculator is
  // built from references to them.
  InertiaCalculator calculator{
      controls, {&pages[0], &pages[1], &pages[2], &pages[3], &pages[4], &pages[5]}, view, rotary};
};

TEST_F(InertiaCalculatorTest, OpensOnTheSolidCylinderWithEveryPageReady) {
  EXPECT_EQ(controls.ListEntries(id::kShapeList),
            (std::vector<std::string>{"Solid Cylinder", "Hollow Cylinder", "Solid Rectangle",
                                      "Sphere", "Cone", "Frustum Cone"}));
  EXPECT_EQ(controls.ListSelection(id::kShapeList), 0);
  EXPECT_EQ(view.shown, std::vector<int>{0});
  EXPECT_EQ(Result(), "");
  for (std::size_t shape = 0; shape < pages.size(); ++shape) {
    SCOPED_TRACE(::testing::Message() << "shape " << shape);
    EXPECT_TRUE(pages[shape].IsChecked(id::kMassEntry));
    EXPECT_EQ(pages[shape].ListCount(id::kMaterial), 7);
  }
  EXPECT_EQ(view.hidden, 0);
  EXPECT_EQ(rotary.Text(kRotaryPayloadInertia), "untouched");
}

TEST_F(InertiaCalculatorTest, CalculateShowsTheSelectedShapesInertiaOrItsMessageThenZero) {
  struct Case {
    const char* name;
    ShapeKind kind;
    std::vector<std::pair<ControlId, const char*>> entries;
    const char* result;
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {"all fields empty", ShapeKind::SolidCylinder, {}, "0.000", nullptr},
      {"solid cylinder",
       ShapeKind::SolidCylinder,
       {{id::kOuterDiameter, "0.1"}, {id::kMass, "2"}},
       "0.002500",
       nullptr},  // below 1: four significant digits
      {"sphere",
       ShapeKind::Sphere,
       {{id::kDiameter, "0.2"}, {id::kMass, "10"}},
       "0.04000",
       nullptr},
      // The example: "0.000" used to stand for it, which the rotary page refused.
      {"small cylinder",
       ShapeKind::SolidCylinder,
       {{id::kOuterDiameter, "0.08"}, {id::kMass, "0.3"}},
       "0.0002400",
       nullptr},
      {"large cylinder",
       ShapeKind::SolidCylinder,
       {{id::kOuterDiameter, "2"}, {id::kMass, "10"}},
       "5.000",
       nullptr},
      {"equal diameters",
       ShapeKind::HollowCylinder,
       {{id::kOuterDiameter, "0.1"}, {id::kInnerDiameter, "0.1"}, {id::kMass, "5"}},
       "0.000",
       "The Inner Diameter should be less than the Outer Diameter!"},
      {"hollow cylinder left empty",
       ShapeKind::HollowCylinder,
       {},
       "0.000",
       "The Inner Diameter should be less than the Outer Diameter!"},
      {"frustum",
       ShapeKind::FrustumCone,
       {{id::kBaseRadius, "0.1"}, {id::kTopRadius, "0.05"}, {id::kMass, "2"}},
       "0.006643",
       nullptr},
      {"frustum upside down",
       ShapeKind::FrustumCone,
       {{id::kBaseRadius, "0.05"}, {id::kTopRadius, "0.1"}, {id::kMass, "2"}},
       "0.000",
       "The Top Radius should be less than the Base Radius!"},
  };
  // One fixture serves every case, so each case seeds 9.999 and clears messages: a stale result or
  // message left by the case before cannot pass. Solid cylinder: 2 kg x 0.1² / 8 = 0.0025, shown
  // as "0.002500" with four significant digits below 1; frustum: 0.3 x 2 x (0.1⁵ − 0.05⁵) / (0.1³
  // − 0.05³) ≈ 0.006643.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectShape(c.kind);
    Type(c.kind, c.entries);
    controls.SetText(id::kCalcInertia, "9.999");
    controls.ClearMessages();

    calculator.OnCalculate();

    EXPECT_EQ(Result(), c.result);
    if (c.message == nullptr) {
      EXPECT_TRUE(controls.Messages().empty());
    } else {
      EXPECT_EQ(controls.Messages(), std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(pages[0].Messages().empty());  // the calculator owns the message box
  }
}

// Every page has its own controls with the same ids; Calculate reads only the selected one.
TEST_F(InertiaCalculatorTest, CalculateReadsThePageOfTheSelectedShape) {
  Type(ShapeKind::SolidCylinder, {{id::kOuterDiameter, "0.1"}, {id::kMass, "2"}});
  // The cone ignores the outer diameter typed into its page: 0.3 x 10 kg x 1² = 3, shown as
  // "3.000" with three decimals at 1 or above.
  Type(ShapeKind::Cone, {{id::kBaseRadius, "1"}, {id::kMass, "10"}, {id::kOuterDiameter, "7"}});

  SelectShape(ShapeKind::Cone);
  calculator.OnCalculate();
  EXPECT_EQ(Result(), "3.000");

  SelectShape(ShapeKind::SolidCylinder);
  calculator.OnCalculate();
  EXPECT_EQ(Result(), "0.002500");
}

// The window forwards radio and material events to the calculator's page objects.
TEST_F(InertiaCalculatorTest, PageEventsReachTheControlsOfThatPage) {
  SelectShape(ShapeKind::Cone);
  Type(ShapeKind::Cone, {{id::kBaseRadius, "0.1"}, {id::kHeight, "0.3"}});
  calculator.Page(ShapeKind::Cone).OnDensityEntryClicked();
  PageOf(ShapeKind::Cone).SelectListEntry(id::kMaterial, kPlastic);
  calculator.Page(ShapeKind::Cone).OnSelchangeMaterial();

  EXPECT_EQ(PageOf(ShapeKind::Cone).Text(id::kDensity), "1107.2");
  EXPECT_TRUE(PageOf(ShapeKind::SolidCylinder).IsChecked(id::kMassEntry));
  // With density entry, the mass comes from the cone's volume: π x 0.1² x 0.3 / 3 ≈ 0.0031416 m³ x
  // 1107.2 ≈ 3.478 kg, and 0.3 x 3.478 x 0.1² ≈ 0.01044.
  calculator.OnCalculate();
  EXPECT_EQ(Result(), "0.01044");

  calculator.Page(ShapeKind::SolidCylinder).OnDensityEntryClicked();
  PageOf(ShapeKind::SolidCylinder).SelectListEntry(id::kMaterial, kSteel);
  calculator.Page(ShapeKind::SolidCylinder).OnSelchangeMaterial();
  EXPECT_EQ(PageOf(ShapeKind::SolidCylinder).Text(id::kDensity), "7750.37");
  EXPECT_EQ(PageOf(ShapeKind::Cone).Text(id::kDensity), "1107.2");
}

TEST_F(InertiaCalculatorTest, AcceptCarriesWhateverTheResultFieldHolds) {
  struct Case {
    const char* typed;
    const char* carried;
  };
  // Accept reads the leading number of the field: " 1.5e-1 Kg-m^2" gives 0.15, "12,5" stops at the
  // comma and gives 12, and text with no number gives 0. It then formats it like a result, so
  // 0.99996 rounds to "1.000".
  const Case cases[] = {
      {"0.25", "0.2500"},           {"abc", "0.000"},          {"", "0.000"},
      {" 1.5e-1 Kg-m^2", "0.1500"}, {"12,5", "12.000"},        {"-0.0001", "-0.0001000"},
      {"0.0025", "0.002500"},       {"0.000384", "0.0003840"}, {"0.99996", "1.000"},
      {"1234.5678", "1234.568"},
  };
  int accepted = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "typed \"" << c.typed << "\"");
    controls.SetText(id::kCalcInertia, c.typed);
    calculator.OnAccept();
    ++accepted;
    EXPECT_EQ(rotary.Text(kRotaryPayloadInertia), c.carried);
    // Each Accept hides the calculator once, whatever the field held.
    EXPECT_EQ(view.hidden, accepted);
  }
}

TEST_F(InertiaCalculatorTest, CalculatedResultIsWhatAcceptCarries) {
  Type(ShapeKind::SolidCylinder, {{id::kOuterDiameter, "0.1"}, {id::kMass, "2"}});
  calculator.OnCalculate();
  calculator.OnAccept();
  EXPECT_EQ(rotary.Text(kRotaryPayloadInertia), "0.002500");
  EXPECT_EQ(view.hidden, 1);
}

TEST_F(InertiaCalculatorTest, ChangingShapeKeepsEntriesAndTheLastResult) {
  Type(ShapeKind::SolidCylinder, {{id::kOuterDiameter, "0.1"}, {id::kMass, "2"}});
  calculator.OnCalculate();

  // A shape change only switches pages; it neither recalculates nor clears the result, so the
  // cylinder's result stays until the next Calculate.
  SelectShape(ShapeKind::Sphere);
  EXPECT_EQ(view.shown, (std::vector<int>{0, 3}));
  EXPECT_EQ(Result(), "0.002500");
  Type(ShapeKind::Sphere, {{id::kDiameter, "0.2"}, {id::kMass, "10"}});

  // Accept before the next Calculate carries the earlier shape's result.
  calculator.OnAccept();
  EXPECT_EQ(rotary.Text(kRotaryPayloadInertia), "0.002500");

  SelectShape(ShapeKind::SolidCylinder);
  EXPECT_EQ(view.shown, (std::vector<int>{0, 3, 0}));
  EXPECT_EQ(PageOf(ShapeKind::SolidCylinder).Text(id::kOuterDiameter), "0.1");
  EXPECT_EQ(PageOf(ShapeKind::Sphere).Text(id::kDiameter), "0.2");

  SelectShape(ShapeKind::Sphere);
  calculator.OnCalculate();
  EXPECT_EQ(Result(), "0.04000");
}

TEST_F(InertiaCalculatorTest, WithoutASelectedShapeNothingIsShownAndTheResultIsZero) {
  Type(ShapeKind::SolidCylinder, {{id::kOuterDiameter, "0.1"}, {id::kMass, "2"}});
  // With no selection, no page is shown and Calculate writes 0.000 without a message, even though
  // the cylinder's page holds valid entries.
  controls.SelectListEntry(id::kShapeList, -1);
  calculator.OnSelchangeShape();
  EXPECT_EQ(view.shown, std::vector<int>{0});

  calculator.OnCalculate();
  EXPECT_EQ(Result(), "0.000");
  EXPECT_TRUE(controls.Messages().empty());
}

}  // namespace
}  // namespace zolt
