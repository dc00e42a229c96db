/*
 * Runs the inertia calculator with no window, on controls held in memory. It clicks and types into
 * the chosen shape page as a user would, following the InertiaCommand, then presses Calculate. It
 * gathers what the calculator and page then show into an InertiaOutcome. Each step checks the
 * enabled state that the earlier steps left, and refuses with a UsageError that gives the reason:
 * shape, density entry, fields, material, then density. The inertia and mass are also computed
 * again from the page's inputs, at full precision.
 */
#include "cli/InertiaDriver.h"

#include <algorithm>
#include <array>
#include <memory>

#include "controls/InertiaControlIds.h"
#include "controls/MemoryControls.h"
#include "inertia/InertiaCalculator.h"
#include "inertia/MaterialTable.h"

namespace zolt::cli {
namespace {

namespace id = inertia_ids;

// The calculator is never on screen here, so there are no windows to show or hide.
class NoWindows final : public InertiaCalculatorView {
 public:
  void ShowShapePage(int) override {}
  void HideCalculator() override {}
};

// The calculator with its six shape pages in memory.
struct HeadlessCalculator {
  // pages[i] must be the page of the ShapeKind with value i, because RunInertiaCommand picks the
  // page by that index.
  HeadlessCalculator()
      : calculator(controls, {&pages[0], &pages[1], &pages[2], &pages[3], &pages[4], &pages[5]},
                   view, rotaryPage) {
    // Run at construction so that every control holds the calculator's starting state before the
    // first click.
    calculator.OnInitDialog();
  }

  MemoryControls controls;
  std::array<MemoryControls, kShapeKindCount> pages;
  NoWindows view;
  MemoryControls rotaryPage;  // where "Accept" would carry the result; never pressed here
  // Declared last: members are built in declaration order, so the controls, pages and view the
  // constructor refers to already exist.
  InertiaCalculator calculator;
};

std::string OptionFor(ControlId field) {
  for (const ShapeFieldOption& option : ShapeFieldOptions()) {
    if (option.field == field) return std::string(option.option);
  }
  // An empty string when no shape-field option types into that field.
  return {};
}

std::string OptionsOfShape(const ShapeDescription& shape) {
  std::string options;
  for (const FieldDescription& field : shape.dimensions) options += OptionFor(field.id) + ", ";
  if (shape.densityOnlyDimension) options += OptionFor(shape.densityOnlyDimension->id) + ", ";
  // Lists the dimensions in page order, then the density-only dimension if the shape has one, and
  // always ends with "--mass".
  return options + "--mass";
}

bool ShapeHasField(const ShapeDescription& shape, ControlId field) {
  if (field == id::kMass) return true;
  if (shape.densityOnlyDimension && shape.densityOnlyDimension->id == field) return true;
  return std::any_of(shape.dimensions.begin(), shape.dimensions.end(),
                     [field](const FieldDescription& d) { return d.id == field; });
}

std::optional<UsageError> TypeField(const ShapeDescription& shape, MemoryControls& page,
                                    const ShapeFieldText& typed) {
  const std::string shapeName(ShapeOptionName(shape.kind));
  const std::string option(typed.option);
  if (!ShapeHasField(shape, typed.field)) {
    return UsageError{shapeName + " has no " + option + "; its options are " +
                      OptionsOfShape(shape)};
  }
  // The enabled state comes from the entry mode set before any typing. A disabled Mass means
  // density entry, and any other disabled field is the density-only dimension in mass entry.
  if (!page.IsEnabled(typed.field)) {
    if (typed.field == id::kMass) {
      return UsageError{option +
                        " cannot be typed with --density-entry: the Mass field is then "
                        "disabled and the mass is the volume times the density"};
    }
    return UsageError{option + " is used only with --density-entry: in mass entry the " +
                      shapeName + " page disables that field"};
  }
  page.SetText(typed.field, typed.text);
  return std::nullopt;
}

std::optional<UsageError> ChooseMaterial(ShapePage& shapePage, MemoryControls& page,
                                         const std::string& name) {
  if (!page.IsEnabled(id::kMaterial)) {
    return UsageError{
        "--material needs --density-entry: the Material list is disabled in mass entry"};
  }
  const auto& table = MaterialTable();
  // The name must match a table entry exactly, and the entry's position is the list index that
  // gets selected.
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].name == name) {
      page.SelectListEntry(id::kMaterial, static_cast<int>(i));
      // Called after the selection, as the dialog would on a click, so that the page reacts to the
      // newly chosen material.
      shapePage.OnSelchangeMaterial();
      return std::nullopt;
    }
  }
  std::string names;
  for (const Material& material : table)
    names += (names.empty() ? "" : ", ") + std::string(material.name);
  return UsageError{"--material \"" + name + "\" is not listed; the list holds " + names};
}

std::optional<UsageError> TypeDensity(const ShapeDescription& shape, MemoryControls& page,
                                      const InertiaCommand& command) {
  // Material was handled before this step, so this check sees the page as the chosen material left
  // it.
  if (!page.IsEnabled(id::kDensity)) {
    if (!command.densityEntry) {
      return UsageError{
          "--density needs --density-entry: the Density field is disabled in mass entry"};
    }
    const std::string shapeName(ShapeOptionName(shape.kind));
    if (!command.material) {
      return UsageError{"--density on the " + shapeName +
                        " page needs --material Other: only for that "
                        "material can Density be typed there"};
    }
    return UsageError{"--density cannot overwrite the density that --material " +
                      *command.material + " writes: on the " + shapeName +
                      " page Density can be typed only with --material Other"};
  }
  page.SetText(id::kDensity, *command.density);
  return std::nullopt;
}

std::string RadioMark(const MemoryControls& page, ControlId radio) {
  return page.IsChecked(radio) ? "(*)" : "( )";
}

// The rows follow the page from top to bottom: dimensions, the mass-entry radio, Mass, the density
// radio, the density-only dimension if the shape has one, Material, then Density. Radios show
// "(*)" or "( )" as their value and have no unit.
std::vector<ShapeRowShown> PageRows(const ShapeDescription& shape, const MemoryControls& page) {
  const auto field = [&](const FieldDescription& d) {
    return ShapeRowShown{std::string(d.label), page.Text(d.id), std::string(d.unit)};
  };
  std::vector<ShapeRowShown> rows;
  for (const FieldDescription& d : shape.dimensions) rows.push_back(field(d));
  rows.push_back({std::string(kMassEntryRadio.label), RadioMark(page, kMassEntryRadio.id), ""});
  rows.push_back(field(kMassField));
  rows.push_back(
      {std::string(shape.densityRadio.label), RadioMark(page, shape.densityRadio.id), ""});
  if (shape.densityOnlyDimension) rows.push_back(field(*shape.densityOnlyDimension));
  rows.push_back(field(kMaterialField));
  rows.push_back(field(kDensityField));
  return rows;
}

}  // namespace

std::variant<InertiaOutcome, UsageError> RunInertiaCommand(const InertiaCommand& command) {
  const auto headless = std::make_unique<HeadlessCalculator>();
  // Without --shape the solid cylinder is used.
  const ShapeKind kind = command.shape.value_or(ShapeKind::SolidCylinder);
  const auto index = static_cast<std::size_t>(kind);
  MemoryControls& page = headless->pages[index];
  ShapePage& shapePage = headless->calculator.Page(kind);
  const ShapeDescription& shape = shapePage.Description();

  // The list selection is made first and the change handler is called after it, in the order a
  // user's click would give.
  headless->controls.SelectListEntry(id::kShapeList, static_cast<int>(index));
  headless->calculator.OnSelchangeShape();
  if (command.densityEntry) {
    // Both radios are set before the handler runs, so that it enables and disables the fields for
    // density entry.
    page.SetChecked(shape.densityRadio.id, true);
    page.SetChecked(id::kMassEntry, false);
    shapePage.OnDensityEntryClicked();
  }
  // Fields are typed in command-line order; the first one refused stops the run, and nothing is
  // calculated.
  for (const ShapeFieldText& typed : command.fields) {
    if (auto error = TypeField(shape, page, typed)) return *error;
  }
  if (command.material) {
    if (auto error = ChooseMaterial(shapePage, page, *command.material)) return *error;
  }
  if (command.density) {
    if (auto error = TypeDensity(shape, page, command)) return *error;
  }
  // Calculate is pressed even when a field is empty or invalid; the calculator's messages are
  // collected just after it.
  headless->calculator.OnCalculate();

  InertiaOutcome outcome;
  outcome.messages = headless->controls.Messages();
  outcome.shapeLabel = kObjectShapeLabel;
  outcome.shapeText = headless->controls.Text(id::kShapeList);
  outcome.rows = PageRows(shape, page);
  outcome.resultLabel = kCalcInertiaLabel;
  outcome.resultText = headless->controls.Text(id::kCalcInertia);
  outcome.resultUnit = kCalcInertiaUnit;
  // The same computation "Calculate" ran, kept at full precision.
  const ShapeInertiaResult result = ComputeShapeInertia(kind, shapePage.ReadInputs());
  // When the computation fails, inertia and mass stay unset and only the texts shown on the page
  // are reported.
  if (!result.Failed()) {
    outcome.inertia = result.inertia;
    outcome.mass = result.mass;
  }
  // Read after Calculate, so it gives whatever Density holds once the material and calculation
  // have run.
  outcome.densityText = page.Text(id::kDensity);
  return outcome;
}

}  // namespace zolt::cli
