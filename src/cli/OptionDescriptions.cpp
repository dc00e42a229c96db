/*
 * Builds help texts for the options that type into fields, from the tables the pages and the
 * inertia calculator use: the interface texts for labels, the condition rows for units, the shape
 * descriptions for which shapes have a field, and the material table for names. Each function
 * walks its table afresh on every call and joins the names into one line.
 */
#include "cli/OptionDescriptions.h"

#include <algorithm>
#include <span>

#include "app/InterfaceTexts.h"
#include "cli/CommandLine.h"
#include "controls/InertiaControlIds.h"
#include "inertia/MaterialTable.h"
#include "inertia/ShapeDescription.h"
#include "pages/PageFields.h"

namespace zolt::cli {
namespace {

// The English label of a control of one page, from the interface text tables.
std::string EnglishLabel(TextScope page, ControlId id) {
  // The first text for this control whose scope is this page or both pages wins; an empty label
  // comes back when none matches.
  for (const InterfaceText& text : PageTexts()) {
    if (text.id == id && (text.scope == page || text.scope == TextScope::BothPages))
      return text.english;
  }
  return {};
}

std::string LabelWithUnit(std::string_view label, std::string_view unit) {
  return std::string(label) + " (" + std::string(unit) + ")";
}

const ShapeDescription& Shape(int kind) { return DescribeShape(static_cast<ShapeKind>(kind)); }

// The shapes that have a field, and whether only in DensityEntry.
std::string ShapesWith(ControlId field) {
  std::string shapes;
  for (int k = 0; k < kShapeKindCount; ++k) {
    const ShapeDescription& shape = Shape(k);
    // A field counts when it is a shape's density-only dimension or one of its ordinary
    // dimensions; a shape with neither is left out.
    const bool densityOnly = shape.densityOnlyDimension && shape.densityOnlyDimension->id == field;
    const bool always = std::any_of(shape.dimensions.begin(), shape.dimensions.end(),
                                    [field](const FieldDescription& d) { return d.id == field; });
    if (!densityOnly && !always) continue;
    if (!shapes.empty()) shapes += ", ";
    shapes += ShapeOptionName(shape.kind);
    // A shape that has the field only with density entry gets this mark, so the help says when the
    // field is there.
    if (densityOnly) shapes += " (with --density-entry)";
  }
  return shapes;
}

std::string FieldLabel(ControlId field) {
  // The first shape in kind order that has the field supplies its label and unit; the result is
  // empty when no shape has it.
  for (int k = 0; k < kShapeKindCount; ++k) {
    const ShapeDescription& shape = Shape(k);
    if (shape.densityOnlyDimension && shape.densityOnlyDimension->id == field) {
      return LabelWithUnit(shape.densityOnlyDimension->label, shape.densityOnlyDimension->unit);
    }
    for (const FieldDescription& d : shape.dimensions) {
      if (d.id == field) return LabelWithUnit(d.label, d.unit);
    }
  }
  return {};
}

// The shapes whose Density can be typed only for the material "Other".
std::string OnlyForOther() {
  std::string shapes;
  for (int k = 0; k < kShapeKindCount; ++k) {
    const ShapeDescription& shape = Shape(k);
    if (!shape.densityEditableOnlyForOther) continue;
    // Names are joined with " and ": two shapes A and B give "A and B".
    shapes += (shapes.empty() ? "" : " and ") + std::string(ShapeOptionName(shape.kind));
  }
  return shapes;
}

}  // namespace

std::string ConditionRowDescription(std::string_view option) {
  const ConditionRow* linear = FindConditionRow(MotorKind::Linear, option);
  const ConditionRow* rotary = FindConditionRow(MotorKind::Rotary, option);
  // linear is dereferenced without a check, so option must be a linear row; the declarations build
  // these descriptions only from ConditionRows(MotorKind::Linear).
  const std::string onLinear =
      LabelWithUnit(EnglishLabel(TextScope::LinearPage, linear->label), linear->unit);
  // A row with no rotary counterpart is marked as linear-only.
  if (rotary == nullptr) return "linear page only: " + onLinear;
  const std::string onRotary =
      LabelWithUnit(EnglishLabel(TextScope::RotaryPage, rotary->label), rotary->unit);
  // Identical label and unit on both pages give one text, for example "X (mm)". Otherwise both are
  // shown, as "linear: …; rotary: …".
  std::string description =
      onLinear == onRotary ? onLinear : "linear: " + onLinear + "; rotary: " + onRotary;
  if (rotary->entryIsCalculated) description += ", the field the inertia calculator fills";
  return description;
}

std::string CheckEntryDescription(std::string_view option) {
  // Only --bus-voltage is tested; any other option gets the Ambient Temperature text.
  if (option == "--bus-voltage") {
    return "type into \"Bus Voltage\" (V), the drive's DC bus: a motor must then also need no more "
           "than that (\"Voltage Use\" at most 100 %); blank or 0 leaves the check off";
  }
  return "type into \"Ambient Temperature\" (°C): a motor whose file gives Thermal_Resistance must "
         "then also keep its winding at or below Max_Winding_Temperature; blank leaves the check off";
}

std::string ShapeFieldDescription(ControlId field) {
  if (field == inertia_ids::kMass) {
    // The mass field is described on its own, since ShapesWith and FieldLabel look only at the
    // shapes' dimensions.
    return LabelWithUnit(kMassField.label, kMassField.unit) + ": every shape, in mass entry";
  }
  return FieldLabel(field) + ": " + ShapesWith(field);
}

std::string ShapeNames() {
  std::string names;
  for (int k = 0; k < kShapeKindCount; ++k) {
    names += (k == 0 ? "" : ", ") + std::string(ShapeOptionName(static_cast<ShapeKind>(k)));
  }
  return names;
}

std::string MaterialNames() {
  std::string names;
  for (const Material& material : MaterialTable()) {
    names += (names.empty() ? "" : ", ") + std::string(material.name);
  }
  return names;
}

std::string DensityDescription() {
  // The shapes named by OnlyForOther are added in parentheses, so the help shows where Density
  // needs --material Other.
  return LabelWithUnit(kDensityField.label, kDensityField.unit) +
         ": with --density-entry, overwrites the material's where the page lets it be typed (" +
         OnlyForOther() + ": only with --material Other)";
}

}  // namespace zolt::cli
