#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/InertiaControlIds.h"
#include "controls/MemoryControls.h"
#include "inertia/ShapeInertia.h"
#include "inertia/ShapePage.h"
#include "numbers/TextToNumber.h"

namespace zolt {
namespace {

namespace id = inertia_ids;

// Must equal the page's list exactly and in order; the index constants below are positions in it.
const std::vector<std::string> kMaterialNames = {"Steel",   "Aluminum", "Brass", "Bronze",
                                                 "Plastic", "Rubber",   "Other"};
constexpr int kSteel = 0;
constexpr int kAluminum = 1;
constexpr int kBrass = 2;
constexpr int kPlastic = 4;
constexpr int kOther = 6;

// How each page behaves, written out independently of the page's own table.
struct PageRules {
  ShapeKind kind;
  // The radio that switches this page to density entry; pages that share a layout share the id.
  ControlId densityRadio;
  // Fields that stay enabled whichever radio is checked.
  std::vector<ControlId> dimensionsInBothModes;
  ControlId densityOnlyDimension;  // 0: none
  // True when Density can be typed only after choosing "Other"; otherwise it stays editable in
  // density entry whatever the material.
  bool densityTypedOnlyForOther;
};

const PageRules kPages[] = {
    {ShapeKind::SolidCylinder, 1097, {1098}, 1099, true},
    {ShapeKind::HollowCylinder, 1097, {1098, 1104}, 1099, false},
    {ShapeKind::SolidRectangle, 1120, {1099, 1102, 1103}, 0, false},
    {ShapeKind::Sphere, 1120, {1101}, 0, false},
    {ShapeKind::Cone, 1119, {1100}, 1103, true},
    {ShapeKind::FrustumCone, 1119, {1100, 1105}, 1103, false},
};

// Every text field the start-state test expects cleared: the page's dimensions, its density-only
// dimension if any, and ids 1010 and 1107.
std::vector<ControlId> EditFieldsOf(const PageRules& rules) {
  std::vector<ControlId> fields = rules.dimensionsInBothModes;
  if (rules.densityOnlyDimension != 0) fields.push_back(rules.densityOnlyDimension);
  fields.push_back(1010);
  fields.push_back(1107);
  return fields;
}

// controls is declared before page, so it is built first and already exists when page is
// constructed from it; swapping the two members would hand the page an unconstructed object.
struct PageUnderTest {
  explicit PageUnderTest(ShapeKind kind) : page(kind, controls) {}
  MemoryControls controls;
  ShapePage page;

  // Selecting the entry does not notify the page by itself, so OnSelchangeMaterial is called
  // afterwards, as a real list change would trigger it.
  void ChooseMaterial(int index) {
    controls.SelectListEntry(id::kMaterial, index);
    page.OnSelchangeMaterial();
  }
};

// Each control is put in a non-starting state first, so the test shows OnInitDialog resets the
// page rather than relying on empty defaults.
TEST(ShapePageTest, StartsInMassEntryWithEmptyFieldsAndAnUnselectedMaterialList) {
  for (const PageRules& rules : kPages) {
    SCOPED_TRACE(static_cast<int>(rules.kind));
    PageUnderTest t(rules.kind);
    // Whatever the controls held before, initialisation sets the starting state.
    for (const ControlId field : EditFieldsOf(rules)) t.controls.SetText(field, "9");
    t.controls.SetChecked(rules.densityRadio, true);
    t.controls.SetEnabled(id::kMass, false);
    // After init the list must equal kMaterialNames exactly, so the leftover entry has to be
    // removed, not appended to, and the selection falls back to -1.
    t.controls.AddListEntry(id::kMaterial, "left over");
    t.controls.SelectListEntry(id::kMaterial, 0);

    t.page.OnInitDialog();

    EXPECT_TRUE(t.controls.IsChecked(id::kMassEntry));
    EXPECT_FALSE(t.controls.IsChecked(rules.densityRadio));
    for (const ControlId field : EditFieldsOf(rules))
      EXPECT_EQ(t.controls.Text(field), "") << field;
    EXPECT_EQ(t.controls.ListEntries(id::kMaterial), kMaterialNames);
    EXPECT_EQ(t.controls.ListSelection(id::kMaterial), -1);
    EXPECT_TRUE(t.controls.IsEnabled(id::kMass));
    EXPECT_FALSE(t.controls.IsEnabled(id::kMaterial));
    EXPECT_FALSE(t.controls.IsEnabled(id::kDensity));
    for (const ControlId dimension : rules.dimensionsInBothModes) {
      EXPECT_TRUE(t.controls.IsEnabled(dimension)) << dimension;
    }
    if (rules.densityOnlyDimension != 0) {
      EXPECT_FALSE(t.controls.IsEnabled(rules.densityOnlyDimension));
    }
    // The mode comes from the radio state, not from a stored flag.
    EXPECT_EQ(t.page.ReadInputs().mode, EntryMode::MassEntry);
  }
}

TEST(ShapePageTest, EntryRadiosSwitchWhatCanBeTyped) {
  for (const PageRules& rules : kPages) {
    SCOPED_TRACE(static_cast<int>(rules.kind));
    PageUnderTest t(rules.kind);
    t.page.OnInitDialog();

    // Density entry disables Mass and enables Material and the density-only dimension; the shared
    // dimensions stay enabled in both modes.
    t.page.OnDensityEntryClicked();
    EXPECT_FALSE(t.controls.IsChecked(id::kMassEntry));
    EXPECT_TRUE(t.controls.IsChecked(rules.densityRadio));
    EXPECT_FALSE(t.controls.IsEnabled(id::kMass));
    EXPECT_TRUE(t.controls.IsEnabled(id::kMaterial));
    // No material chosen yet: only the always-editable pages open "Density".
    EXPECT_EQ(t.controls.IsEnabled(id::kDensity), !rules.densityTypedOnlyForOther);
    if (rules.densityOnlyDimension != 0) {
      EXPECT_TRUE(t.controls.IsEnabled(rules.densityOnlyDimension));
    }
    for (const ControlId dimension : rules.dimensionsInBothModes) {
      EXPECT_TRUE(t.controls.IsEnabled(dimension)) << dimension;
    }
    EXPECT_EQ(t.page.ReadInputs().mode, EntryMode::DensityEntry);

    // Switching back must restore the start state's enabled pattern exactly.
    t.page.OnMassEntryClicked();
    EXPECT_TRUE(t.controls.IsChecked(id::kMassEntry));
    EXPECT_FALSE(t.controls.IsChecked(rules.densityRadio));
    EXPECT_TRUE(t.controls.IsEnabled(id::kMass));
    EXPECT_FALSE(t.controls.IsEnabled(id::kMaterial));
    EXPECT_FALSE(t.controls.IsEnabled(id::kDensity));
    if (rules.densityOnlyDimension != 0) {
      EXPECT_FALSE(t.controls.IsEnabled(rules.densityOnlyDimension));
    }
    for (const ControlId dimension : rules.dimensionsInBothModes) {
      EXPECT_TRUE(t.controls.IsEnabled(dimension)) << dimension;
    }
    EXPECT_EQ(t.page.ReadInputs().mode, EntryMode::MassEntry);
  }
}

// Solid cylinder and cone: the density comes from the material, and only "Other" lets the user
// type one.
TEST(ShapePageTest, DensityIsTypedOnlyForOtherOnCylinderAndCone) {
  for (const ShapeKind kind : {ShapeKind::SolidCylinder, ShapeKind::Cone}) {
    SCOPED_TRACE(static_cast<int>(kind));
    PageUnderTest t(kind);
    t.page.OnInitDialog();
    // Fields for both shapes are filled so one loop body serves both kinds.
    t.controls.SetText(id::kOuterDiameter, "0.1");
    t.controls.SetText(id::kLength, "0.1");
    t.controls.SetText(id::kBaseRadius, "0.1");
    t.controls.SetText(id::kHeight, "0.3");
    t.controls.SetText(id::kMass, "2");

    t.page.OnDensityEntryClicked();
    EXPECT_EQ(t.controls.Text(id::kDensity), "");
    EXPECT_FALSE(t.controls.IsEnabled(id::kDensity));
    // With no material, Density is blank and reads as 0, so the inertia is exactly 0 even though
    // Mass holds "2": in density entry the typed mass is not used.
    EXPECT_EQ(ComputeShapeInertia(kind, t.page.ReadInputs()).inertia, 0.0);

    t.ChooseMaterial(kSteel);
    EXPECT_EQ(t.controls.Text(id::kDensity), "7750.37");
    EXPECT_FALSE(t.controls.IsEnabled(id::kDensity));

    // "Other" writes its table density "0" and opens the field for typing; any other material
    // closes it again.
    t.ChooseMaterial(kOther);
    EXPECT_EQ(t.controls.Text(id::kDensity), "0");
    EXPECT_TRUE(t.controls.IsEnabled(id::kDensity));

    t.ChooseMaterial(kAluminum);
    EXPECT_EQ(t.controls.Text(id::kDensity), "2664.19");
    EXPECT_FALSE(t.controls.IsEnabled(id::kDensity));

    // Coming back to density entry, the material's name decides.
    t.ChooseMaterial(kOther);
    // Toggling modes works out again from the selected material whether Density is editable,
    // rather than keeping the last enabled state.
    t.page.OnMassEntryClicked();
    t.page.OnDensityEntryClicked();
    EXPECT_TRUE(t.controls.IsEnabled(id::kDensity));
    t.ChooseMaterial(kBrass);
    t.page.OnMassEntryClicked();
    t.page.OnDensityEntryClicked();
    EXPECT_FALSE(t.controls.IsEnabled(id::kDensity));
  }
}

TEST(ShapePageTest, MaterialFillsDensityThatStaysEditableOnOtherPages) {
  // On these pages the material only fills in a starting density that stays editable, and a later
  // choice overwrites whatever was typed: 1234.5 is replaced by Steel's 7750.37.
  for (const ShapeKind kind : {ShapeKind::HollowCylinder, ShapeKind::SolidRectangle,
                               ShapeKind::Sphere, ShapeKind::FrustumCone}) {
    SCOPED_TRACE(static_cast<int>(kind));
    PageUnderTest t(kind);
    t.page.OnInitDialog();
    t.page.OnDensityEntryClicked();

    t.ChooseMaterial(kBrass);
    EXPECT_EQ(t.controls.Text(id::kDensity), "8303.97");
    EXPECT_TRUE(t.controls.IsEnabled(id::kDensity));
    t.controls.SetText(id::kDensity, "1234.5");
    // ReadInputs returns the typed value, not the selected material's.
    EXPECT_EQ(t.page.ReadInputs().density, 1234.5);

    t.ChooseMaterial(kSteel);
    EXPECT_EQ(t.controls.Text(id::kDensity), "7750.37");
    EXPECT_TRUE(t.controls.IsEnabled(id::kDensity));
  }
}

TEST(ShapePageTest, ReadsEveryFieldWhateverTheModeOrEnabledState) {
  PageUnderTest t(ShapeKind::SolidCylinder);
  t.page.OnInitDialog();
  // The leading space and trailing unit are tolerated and give 0.1, while "abc" gives 0 below.
  t.controls.SetText(id::kOuterDiameter, " 0.1 m");
  t.controls.SetText(id::kLength, "2.5e-1");  // disabled in mass entry
  t.controls.SetText(id::kMass, "abc");
  t.controls.SetText(id::kDensity, "7750.37");  // disabled in mass entry
  t.controls.SetText(id::kDiameter, "5");       // not a field of this page

  // Fields of this page are read even when disabled (length and density in mass entry), but a
  // field belonging to another page, like the sphere's diameter, stays 0.
  ShapeInputs inputs = t.page.ReadInputs();
  EXPECT_EQ(inputs.mode, EntryMode::MassEntry);
  EXPECT_EQ(inputs.outerDiameter, 0.1);
  EXPECT_EQ(inputs.length, 0.25);
  EXPECT_EQ(inputs.mass, 0.0);
  EXPECT_EQ(inputs.density, 7750.37);
  EXPECT_EQ(inputs.diameter, 0.0);

  t.controls.SetText(id::kMass, "3");
  // Mass is disabled after the switch but is still read as 3.
  t.page.OnDensityEntryClicked();  // "Mass" now disabled
  inputs = t.page.ReadInputs();
  EXPECT_EQ(inputs.mode, EntryMode::DensityEntry);
  EXPECT_EQ(inputs.mass, 3.0);
}

// "6.0871..." is the value rounded to the digits shown; a text without the dots is the value.
void ExpectValue(double actual, std::string_view expected) {
  // For "6.0871..." the digits are "6.0871", with 4 decimals, so the tolerance is 0.5e-4 and the
  // value must lie within 6.08705 to 6.08715. Without a dot the tolerance is 0.5; without the dots
  // the value must match to EXPECT_DOUBLE_EQ precision.
  constexpr std::string_view kDots = "...";
  if (!expected.ends_with(kDots)) {
    EXPECT_DOUBLE_EQ(actual, TextToNumber(expected));
    return;
  }
  const std::string_view digits = expected.substr(0, expected.size() - kDots.size());
  const std::size_t point = digits.find('.');
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  EXPECT_NEAR(actual, TextToNumber(digits), 0.5 * std::pow(10.0, -decimals))
      << "expected " << expected;
}

TEST(ShapePageTest, WorkedExamples) {
  struct Example {
    ShapeKind kind;
    EntryMode mode;
    std::vector<std::pair<ControlId, const char*>> entries;
    int material;  // -1: none chosen
    const char* mass;
    const char* inertia;
  };
  // Worked numbers: a solid cylinder of 2 kg with a 0.05 m radius gives 2 · 0.0025 / 2 = 0.0025.
  // In steel with a 0.1 m length, the mass is 7750.37 · π · 0.0025 · 0.1 ≈ 6.0871 and the inertia
  // 6.0871 · 0.0025 / 2 ≈ 0.0076089. The cone's 0.3 · 3.47837 · 0.01 gives 0.0104351, and the 7 m
  // length leaves the rectangle's mass-entry inertia at 0.05.
  const Example examples[] = {
      {ShapeKind::SolidCylinder,
       EntryMode::MassEntry,
       {{id::kOuterDiameter, "0.1"}, {id::kMass, "2"}},
       -1,
       "2",
       "0.0025"},
      {ShapeKind::SolidCylinder,
       EntryMode::DensityEntry,
       {{id::kOuterDiameter, "0.1"}, {id::kLength, "0.1"}},
       kSteel,
       "6.0871...",
       "0.0076089..."},
      {ShapeKind::HollowCylinder,
       EntryMode::DensityEntry,
       {{id::kOuterDiameter, "0.2"}, {id::kInnerDiameter, "0.1"}, {id::kLength, "0.5"}},
       kAluminum,
       "31.3867...",
       "0.19617..."},
      {ShapeKind::SolidRectangle,
       EntryMode::MassEntry,
       {{id::kWidth, "0.2"}, {id::kHeight, "0.1"}, {id::kMass, "12"}},
       -1,
       "12",
       "0.05"},
      {ShapeKind::SolidRectangle,
       EntryMode::MassEntry,
       {{id::kLength, "7"}, {id::kWidth, "0.2"}, {id::kHeight, "0.1"}, {id::kMass, "12"}},
       -1,
       "12",
       "0.05"},
      {ShapeKind::Sphere,
       EntryMode::DensityEntry,
       {{id::kDiameter, "0.2"}},
       kBrass,
       "34.7836...",
       "0.13913..."},
      {ShapeKind::Cone,
       EntryMode::DensityEntry,
       {{id::kBaseRadius, "0.1"}, {id::kHeight, "0.3"}},
       kPlastic,
       "3.47837...",
       "0.0104351..."},
      // The pointed frustum is the cone above.
      {ShapeKind::FrustumCone,
       EntryMode::DensityEntry,
       {{id::kBaseRadius, "0.1"}, {id::kTopRadius, "0"}, {id::kHeight, "0.3"}},
       kPlastic,
       "3.47837...",
       "0.0104351..."},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(static_cast<int>(e.kind));
    PageUnderTest t(e.kind);
    t.page.OnInitDialog();
    for (const auto& [field, text] : e.entries) t.controls.SetText(field, text);
    // The mode is switched before the material is chosen, since the list is enabled only in
    // density entry.
    if (e.mode == EntryMode::DensityEntry) t.page.OnDensityEntryClicked();
    if (e.material >= 0) t.ChooseMaterial(e.material);

    const ShapeInertiaResult result = ComputeShapeInertia(e.kind, t.page.ReadInputs());
    // The failure text is streamed so a failing shape names its message before the value checks
    // are skipped.
    ASSERT_FALSE(result.Failed()) << result.failure;
    ExpectValue(result.mass, e.mass);
    ExpectValue(result.inertia, e.inertia);
  }
}

// The windowed dialog builds each page from this description; ids and texts are fixed.
TEST(ShapePageTest, DescriptionNamesTheFieldsOfEachPage) {
  struct Field {
    ControlId id;
    const char* label;
  };
  struct Case {
    ShapeKind kind;
    const char* listText;
    std::vector<Field> dimensions;
    Field densityOnly;  // id 0: none
    Field radio;
  };
  const Case cases[] = {
      {ShapeKind::SolidCylinder,
       "Solid Cylinder",
       {{1098, "Outer Diameter"}},
       {1099, "Length"},
       {1097, "Length/Density Entry"}},
      {ShapeKind::HollowCylinder,
       "Hollow Cylinder",
       {{1098, "Outer Diameter"}, {1104, "Inner Diameter"}},
       {1099, "Length"},
       {1097, "Length/Density Entry"}},
      {ShapeKind::SolidRectangle,
       "Solid Rectangle",
       {{1099, "Length"}, {1102, "Width"}, {1103, "Height"}},
       {0, ""},
       {1120, "Density Entry"}},
      {ShapeKind::Sphere, "Sphere", {{1101, "Diameter"}}, {0, ""}, {1120, "Density Entry"}},
      {ShapeKind::Cone,
       "Cone",
       {{1100, "Base Radius"}},
       {1103, "Height"},
       {1119, "Height/Density Entry"}},
      {ShapeKind::FrustumCone,
       "Frustum Cone",
       {{1100, "Base Radius"}, {1105, "Top Radius"}},
       {1103, "Height"},
       {1119, "Height/Density Entry"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listText);
    // A dimension's id, label and unit are all checked, and every unit must be "m".
    // densityOnlyDimension is optional, and it must be present exactly when the case gives a
    // non-zero id. This test also ties the literal ids in kPages to their labels.
    const ShapeDescription& shape = DescribeShape(c.kind);
    EXPECT_EQ(shape.kind, c.kind);
    EXPECT_EQ(shape.shapeListText, c.listText);
    ASSERT_EQ(shape.dimensions.size(), c.dimensions.size());
    for (std::size_t i = 0; i < c.dimensions.size(); ++i) {
      SCOPED_TRACE(c.dimensions[i].label);
      EXPECT_EQ(shape.dimensions[i].id, c.dimensions[i].id);
      EXPECT_EQ(shape.dimensions[i].label, c.dimensions[i].label);
      EXPECT_EQ(shape.dimensions[i].unit, "m");
    }
    EXPECT_EQ(shape.densityOnlyDimension.has_value(), c.densityOnly.id != 0);
    if (shape.densityOnlyDimension) {
      EXPECT_EQ(shape.densityOnlyDimension->id, c.densityOnly.id);
      EXPECT_EQ(shape.densityOnlyDimension->label, c.densityOnly.label);
      EXPECT_EQ(shape.densityOnlyDimension->unit, "m");
    }
    EXPECT_EQ(shape.densityRadio.id, c.radio.id);
    EXPECT_EQ(shape.densityRadio.label, c.radio.label);
  }
}

}  // namespace
}  // namespace zolt
