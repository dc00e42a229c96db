/*
 * Drives one shape page of the inertia calculator entirely through its PageControls. OnInitDialog
 * empties every edit field, fills the material list with nothing selected, and falls into mass
 * entry. The two radio handlers switch which of mass, material, density and the density-only
 * dimension can be edited. Choosing a material copies its density text into the density field.
 * ReadInputs maps each of the page's edit fields to its ShapeInputs member through kInputSlots and
 * takes the entry mode from the density radio. Because the layout comes from DescribeShape(kind_)
 * on every call, the object keeps no copy of it.
 */
#include "inertia/ShapePage.h"

#include <string>
#include <vector>

#include "controls/InertiaControlIds.h"
#include "inertia/MaterialTable.h"
#include "numbers/TextToNumber.h"

namespace zolt {
namespace {

namespace id = inertia_ids;

// Where each entry field's value goes in the inputs of a calculation.
struct InputSlot {
  ControlId id;
  double ShapeInputs::*value;
};

// ReadInputs only reaches ShapeInputs through this table, so an edit field whose id has no row
// here is never read and keeps its default.
constexpr InputSlot kInputSlots[] = {
    {id::kOuterDiameter, &ShapeInputs::outerDiameter},
    {id::kInnerDiameter, &ShapeInputs::innerDiameter},
    {id::kLength, &ShapeInputs::length},
    {id::kWidth, &ShapeInputs::width},
    {id::kHeight, &ShapeInputs::height},
    {id::kDiameter, &ShapeInputs::diameter},
    {id::kBaseRadius, &ShapeInputs::baseRadius},
    {id::kTopRadius, &ShapeInputs::topRadius},
    {id::kMass, &ShapeInputs::mass},
    {id::kDensity, &ShapeInputs::density},
};

// The edit fields of a page: its dimensions, "Mass" and "Density".
std::vector<ControlId> EditFields(const ShapeDescription& shape) {
  std::vector<ControlId> ids;
  for (const FieldDescription& field : shape.dimensions) ids.push_back(field.id);
  // The density-only dimension is listed even while it is disabled in mass entry, so it is still
  // cleared at init and read by ReadInputs.
  if (shape.densityOnlyDimension) ids.push_back(shape.densityOnlyDimension->id);
  ids.push_back(id::kMass);
  ids.push_back(id::kDensity);
  return ids;
}

std::vector<std::string> MaterialNames() {
  std::vector<std::string> names;
  for (const Material& material : MaterialTable()) names.emplace_back(material.name);
  return names;
}

}  // namespace

ShapePage::ShapePage(ShapeKind kind, PageControls& controls) : kind_(kind), controls_(controls) {}

void ShapePage::OnInitDialog() {
  for (const ControlId field : EditFields(Description())) controls_.SetText(field, "");
  controls_.ClearList(id::kMaterial);
  controls_.AddListEntries(id::kMaterial, MaterialNames());
  // Index -1 leaves no material selected, so the density field stays as it was cleared above until
  // a material is picked.
  controls_.SelectListEntry(id::kMaterial, -1);
  // Starting in mass entry also disables material, density and the density-only dimension, so a
  // new page never shows density entry half enabled.
  OnMassEntryClicked();
}

void ShapePage::OnMassEntryClicked() {
  controls_.SetChecked(id::kMassEntry, true);
  controls_.SetChecked(Description().densityRadio.id, false);
  controls_.SetEnabled(id::kMass, true);
  controls_.SetEnabled(id::kMaterial, false);
  controls_.SetEnabled(id::kDensity, false);
  EnableDensityOnlyDimension(false);
}

void ShapePage::OnDensityEntryClicked() {
  const ShapeDescription& shape = Description();
  controls_.SetChecked(id::kMassEntry, false);
  controls_.SetChecked(shape.densityRadio.id, true);
  controls_.SetEnabled(id::kMass, false);
  controls_.SetEnabled(id::kMaterial, true);
  EnableDensityOnlyDimension(true);
  // For a shape that allows typing only for "Other", density is editable only when the material
  // text is "Other"; every other shape always gets an editable density in this mode.
  const bool densityEditable =
      !shape.densityEditableOnlyForOther || controls_.Text(id::kMaterial) == "Other";
  controls_.SetEnabled(id::kDensity, densityEditable);
}

void ShapePage::OnSelchangeMaterial() {
  const std::string density = DensityForMaterial(controls_.ListSelection(id::kMaterial));
  controls_.SetText(id::kDensity, density);
  // Where only "Other" may be typed, its density "0" is the one that opens the field.
  if (Description().densityEditableOnlyForOther) controls_.SetEnabled(id::kDensity, density == "0");
}

ShapeInputs ShapePage::ReadInputs() const {
  ShapeInputs inputs;
  for (const ControlId field : EditFields(Description())) {
    for (const InputSlot& slot : kInputSlots) {
      // A field with no matching slot is skipped; TextToNumber reads an empty or non-numeric text
      // as 0.0, so a blank field gives 0.
      if (slot.id == field) inputs.*slot.value = TextToNumber(controls_.Text(field));
    }
  }
  // Any state other than a checked density radio counts as mass entry.
  inputs.mode = controls_.IsChecked(Description().densityRadio.id) ? EntryMode::DensityEntry
                                                                   : EntryMode::MassEntry;
  return inputs;
}

void ShapePage::EnableDensityOnlyDimension(bool enabled) {
  // Shapes without a density-only dimension make this a no-op.
  if (const auto& dimension = Description().densityOnlyDimension) {
    controls_.SetEnabled(dimension->id, enabled);
  }
}

}  // namespace zolt
