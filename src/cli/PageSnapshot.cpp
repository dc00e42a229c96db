/*
 * Copies what the page's controls hold into a PageSnapshot for one motor kind: texts, check
 * states, lists, and recorded graphs. The PageFields tables for the kind decide which rows and
 * fields exist, with their keys and units. The controls supply only labels, texts and state.
 * Fields, List and Plot each read one kind of shown item, and nothing is written back to the
 * controls.
 */
#include "cli/PageSnapshot.h"

#include "controls/ControlIds.h"
#include "database/MotorRecord.h"
#include "pages/PageFields.h"

namespace zolt::cli {
namespace {

std::vector<FieldShown> Fields(const MemoryControls& controls, std::span<const ShownField> fields) {
  std::vector<FieldShown> shown;
  for (const ShownField& field : fields) {
    // Key and unit come from the table, while the label and text are read from the page's
    // controls.
    shown.push_back(
        {field.key, controls.Text(field.label), controls.Text(field.field), field.unit});
  }
  return shown;
}

ListShown List(const MemoryControls& controls, ControlId label, ControlId list) {
  return {controls.Text(label), controls.ListEntries(list), controls.ListSelection(list)};
}

PlotShown Plot(const MemoryControls& controls, ControlId graph) {
  PlotShown shown;
  // When Recorded gives no graph, the default PlotShown remains: not drawn, a zero range and no
  // points. PageJson then writes null, and PageReport skips the plot.
  if (const RecordingGraph* recorded = controls.Recorded(graph)) {
    shown.caption = recorded->Caption();
    shown.valueAxisTitle = recorded->ValueAxisTitle();
    shown.drawn = recorded->Drawn();
    shown.range = recorded->Ranges();
    shown.points = recorded->Points();
  }
  return shown;
}

}  // namespace

PageSnapshot TakeSnapshot(const MemoryControls& controls, MotorKind kind) {
  namespace id = ids;
  PageSnapshot s;
  s.kind = kind;
  // Messages are taken first; the report and table print them ahead of everything else.
  s.messages = controls.Messages();

  s.profileGroup = controls.Text(id::kVelocityProfileGroup);
  s.shapeTrapezoidal = controls.Text(id::kTrapezoidal);
  s.shapeTriangular = controls.Text(id::kTriangular);
  s.trapezoidal = controls.IsChecked(id::kTrapezoidal);
  s.returnMoveLabel = controls.Text(id::kReturnMove);
  s.returnMove = controls.IsChecked(id::kReturnMove);
  s.preferenceGroup = controls.Text(id::kPreferenceGroup);
  // The order of these three boxes is the order the report prints the preferences in.
  for (const ControlId box : {id::kPreferVelocity, id::kPreferAcceleration, id::kPreferTime}) {
    s.preferences.emplace_back(controls.Text(box), controls.IsChecked(box));
  }

  s.conditionsGroup = controls.Text(id::kConditionsGroup);
  s.userEntryHeading = controls.Text(id::kUserEntryHeading);
  s.calculatedHeading = controls.Text(id::kCalculatedHeading);
  for (const ConditionRow& row : ConditionRows(kind)) {
    std::optional<std::string> entry;
    // Calculated-only rows keep entry empty, which the report shows as "-".
    if (!row.entryIsCalculated) entry = controls.Text(row.entry);
    s.conditions.push_back({row.key, controls.Text(row.label), std::move(entry),
                            controls.Text(row.calculated), row.unit});
  }
  s.resultGroup = controls.Text(id::kResultGroup);
  s.results = Fields(controls, ResultFields(kind));

  s.motorGroup = controls.Text(id::kSuitableMotorGroup);
  s.safetyFactor = List(controls, id::kSafetyFactorLabel, id::kSafetyFactor);
  s.family = List(controls, id::kMotorFamilyLabel, id::kMotorFamily);
  s.selectedMotor = List(controls, id::kSelectedMotorLabel, id::kSelectedMotor);
  s.suitableMotors = List(controls, id::kSuitableMotorsLabel, id::kSuitableMotors);
  for (const CheckEntry& entry : CheckEntries()) {
    s.checkEntries.push_back(
        {"", controls.Text(entry.label), controls.Text(entry.entry), entry.unit});
  }
  s.motor = Fields(controls, MotorFields(kind));
  const auto& keys = MotorKeys(kind);
  // Overwrites each motor field's key by index, so MotorKeys(kind) must have at least as many
  // entries as MotorFields(kind).
  for (std::size_t i = 0; i < s.motor.size(); ++i) s.motor[i].key = keys[i];
  s.applicationGroup = controls.Text(id::kApplicationGroup);
  s.application = Fields(controls, ApplicationFields(kind));
  // Detail fields go after the kind's own application fields, so the window's fields come first.
  for (FieldShown& detail : Fields(controls, ApplicationDetailFields()))
    s.application.push_back(std::move(detail));

  s.plotGroup = controls.Text(id::kMotionProfileGroup);
  s.velocityPlot = Plot(controls, id::kVelocityGraph);
  s.loadPlot = Plot(controls, id::kLoadGraph);
  return s;
}

}  // namespace zolt::cli
