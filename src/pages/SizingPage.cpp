/*
 * Drives one sizing page, linear or rotary, and takes every difference between the two from its
 * PageLayout. Entry and option handlers grey the shown results as stale. The profile button and
 * every motor handler go through RunProfileCalculation, which reads the entries, solves the move,
 * writes each Calculated field and redraws both plots. Motor work reads records from
 * databaseFolder_ and checks one chosen motor, one family or every family, filling Suitable
 * Motor(s); suitableNames_ keeps the bare names when entries carry a family tag. With an observer
 * set, BeginPress and EndPress bracket each press and every evaluated motor is reported as a
 * comparison row.
 */
#include "pages/SizingPage.h"

#include <array>
#include <variant>
#include <vector>

#include "app/InterfaceTexts.h"
#include "check/Regeneration.h"
#include "controls/ControlIds.h"
#include "database/CatalogueFolder.h"
#include "database/DatabasePath.h"
#include "database/ListFile.h"
#include "numbers/FormatFixed3.h"
#include "numbers/ShownNumber.h"
#include "numbers/TextToNumber.h"
#include "pages/MotorEvaluation.h"
#include "pages/PageFields.h"
#include "profile/ApplicationValues.h"
#include "profile/CycleCurves.h"
#include "profile/CycleLoads.h"
#include "profile/LoadRequirement.h"
#include "profile/MoveProfileSolver.h"
#include "profile/ProfileCurves.h"

namespace zolt {
namespace {

// Degrees are converted with this value of pi, not the full-precision one.
constexpr double kPiForDegrees = 3.1415926;

// Where Peak_Current stands among a motor's keys, on both pages.
constexpr std::size_t kPeakCurrentKey = 3;

// The text at each index names the margin of kSafetyFactors at the same index: "30%" at index 3
// multiplies by 1.3.
constexpr std::array<const char*, 6> kSafetyFactorTexts = {"0%", "10%", "20%", "30%", "40%", "50%"};
constexpr std::array<double, 6> kSafetyFactors = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
constexpr int kInitialSafetyFactor = 3;  // "30%"

constexpr std::uint32_t kCurveBlue = 0x00FF0000;
constexpr std::int32_t kCurveWidth = 2;

// True for an empty text or one made only of whitespace.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

// Clears the graph, sets its colour, width and axis ranges, then appends each corner point; a page
// without that graph is skipped.
void DrawCurve(GraphControl* graph, const CurveData& curve) {
  if (graph == nullptr) return;
  graph->ResetCurve();
  graph->SetCurveColor(kCurveBlue);
  graph->SetCurveWidth(kCurveWidth);
  graph->SetAxisRanges(curve.xMin, curve.xMax, curve.yMin, curve.yMax);
  for (const CurvePoint& corner : curve.corners) graph->AppendPoint(corner.x, corner.y, 0);
}

}  // namespace

// layout_ refers to the layout LayoutOf keeps for the kind, shared by every page of that kind.
SizingPage::SizingPage(MotorKind kind, PageControls& controls, const MessageTable& messages,
                       std::string databaseFolder)
    : layout_(LayoutOf(kind)),
      controls_(controls),
      messages_(messages),
      databaseFolder_(std::move(databaseFolder)) {}

// Linear starts trapezoidal preferring velocity and acceleration, rotary triangular preferring
// time, both with a 30% safety factor.
void SizingPage::OnInitDialog() {
  const bool linear = layout_.kind == MotorKind::Linear;
  controls_.SetChecked(ids::kTrapezoidal, linear);
  controls_.SetChecked(ids::kTriangular, !linear);
  controls_.SetChecked(ids::kPreferVelocity, linear);
  controls_.SetChecked(ids::kPreferAcceleration, linear);
  controls_.SetChecked(ids::kPreferTime, !linear);

  controls_.ClearList(ids::kSafetyFactor);
  for (const char* text : kSafetyFactorTexts) controls_.AddListEntry(ids::kSafetyFactor, text);
  controls_.SelectListEntry(ids::kSafetyFactor, kInitialSafetyFactor);

  std::vector<std::string> families;
  // An unreadable family list returns here: the family box keeps its old entries and the motor
  // marks are left as they were.
  if (!ReadList(layout_.familyListName, families)) return;
  controls_.ClearList(ids::kMotorFamily);
  controls_.AddListEntries(ids::kMotorFamily, families);
  if (linear) {
    // The linear page starts on the second family of the list; with fewer there is none.
    controls_.SelectListEntry(ids::kMotorFamily, 1);
    OnSelchangeMotorFamily();
  } else if (!families.empty()) {
    controls_.SelectListEntry(ids::kMotorFamily, 0);
    OnSelchangeMotorFamily();
  }
  MarkMotorStale(false);  // the first family is a choice of the program, not a change
}

// Empties every entry, warning, result, list and plot, then reruns OnInitDialog so the defaults
// and the family list return.
void SizingPage::ResetToStart() {
  for (const ConditionRow& row : ConditionRows(layout_.kind)) {
    controls_.SetText(row.entry, "");
    controls_.SetWarning(row.entry, "");
    controls_.SetText(row.calculated, "");
  }
  for (const CheckEntry& check : CheckEntries()) {
    controls_.SetText(check.entry, "");
    controls_.SetWarning(check.entry, "");
  }
  for (const ShownField& result : ResultFields(layout_.kind)) controls_.SetText(result.field, "");
  for (const ShownField& motor : MotorFields(layout_.kind)) controls_.SetText(motor.field, "");
  ClearApplicationValues();
  for (const ControlId list : {ids::kMotorFamily, ids::kSelectedMotor, ids::kSuitableMotors})
    controls_.ClearList(list);
  controls_.SetChecked(ids::kReturnMove, false);
  // Both plots go back to an empty unit range, 0 to 1 on each axis.
  for (const ControlId id : {ids::kVelocityGraph, ids::kLoadGraph}) {
    if (GraphControl* graph = controls_.Graph(id)) {
      graph->ResetCurve();
      graph->SetAxisRanges(0.0, 1.0, 0.0, 1.0);
    }
  }
  MarkProfileStale(false);
  OnInitDialog();
}

void SizingPage::MarkProfileStale(bool stale) {
  // Before a calculation has shown a result there is nothing to be out of date.
  if (stale && !ShowsProfileResults()) return;
  // Rows whose entry is the Calculated field itself are skipped, because that field holds an
  // input, not a result.
  for (const ConditionRow& row : ConditionRows(layout_.kind)) {
    if (!row.entryIsCalculated) controls_.SetStale(row.calculated, stale);
  }
  for (const ShownField& result : ResultFields(layout_.kind))
    controls_.SetStale(result.field, stale);
  // The hint control is marked together with the plots, so it shows exactly while the profile is
  // stale.
  for (const ControlId graph : {ids::kVelocityGraph, ids::kLoadGraph, ids::kProfileStaleHint}) {
    controls_.SetStale(graph, stale);
  }
}

void SizingPage::MarkMotorStale(bool stale) {
  // Before "Calculate Motor" has shown anything there is nothing to be out of date.
  if (stale && !ShowsMotorResults()) return;
  for (const ShownField& motor : MotorFields(layout_.kind)) controls_.SetStale(motor.field, stale);
  for (const ShownField& value : ApplicationFields(layout_.kind))
    controls_.SetStale(value.field, stale);
  controls_.SetStale(ids::kSuitableMotors, stale);
  controls_.SetStale(ids::kMotorStaleHint, stale);
}

// Any non-empty result field counts as a shown profile.
bool SizingPage::ShowsProfileResults() const {
  for (const ShownField& result : ResultFields(layout_.kind)) {
    if (!controls_.Text(result.field).empty()) return true;
  }
  return false;
}

// A non-empty suitable list or any non-empty application field counts as shown motor results.
bool SizingPage::ShowsMotorResults() const {
  if (controls_.ListCount(ids::kSuitableMotors) > 0) return true;
  for (const ShownField& value : ApplicationFields(layout_.kind)) {
    if (!controls_.Text(value.field).empty()) return true;
  }
  return false;
}

// A condition entry feeds both the profile and the motor values, so both go stale before its own
// warning is refreshed.
void SizingPage::OnEntryChanged(ControlId entry) {
  MarkProfileStale(true);
  MarkMotorStale(true);
  ShowEntryWarning(entry);
}

void SizingPage::OnReturnMoveClicked() {
  MarkProfileStale(true);
  MarkMotorStale(true);
}

void SizingPage::OnCheckEntryChanged(ControlId entry) {
  MarkMotorStale(true);  // the profile does not read the checks' entries
  ShowEntryWarning(entry);
}

void SizingPage::RefreshEntryWarnings() {
  for (const ConditionRow& row : ConditionRows(layout_.kind)) ShowEntryWarning(row.entry);
  for (const CheckEntry& check : CheckEntries()) ShowEntryWarning(check.entry);
}

void SizingPage::ShowEntryWarning(ControlId entry) {
  const std::string text = controls_.Text(entry);
  // Whitespace-only text gets no warning; any other text that is not a plain number gets a warning
  // naming the number TextToNumber reads from it, in its shortest form.
  const bool blank = text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
  controls_.SetWarning(
      entry, blank || IsPlainNumber(text)
                 ? std::string()
                 : ReadAsWarning(messages_.Language(), FormatShortest(TextToNumber(text))));
}

// Acts only when the click leaves Trapezoidal checked; the preferences then reset to velocity and
// acceleration.
void SizingPage::OnTrapezoidalClicked() {
  if (!controls_.IsChecked(ids::kTrapezoidal)) return;
  MarkProfileStale(true);
  MarkMotorStale(true);
  controls_.SetChecked(ids::kPreferVelocity, true);
  controls_.SetChecked(ids::kPreferAcceleration, true);
  controls_.SetChecked(ids::kPreferTime, false);
}

// Triangular allows one preference only, so it resets to time alone.
void SizingPage::OnTriangularClicked() {
  if (!controls_.IsChecked(ids::kTriangular)) return;
  MarkProfileStale(true);
  MarkMotorStale(true);
  controls_.SetChecked(ids::kPreferTime, true);
  controls_.SetChecked(ids::kPreferVelocity, false);
  controls_.SetChecked(ids::kPreferAcceleration, false);
}

// Trapezoidal allows one or two of the three boxes, triangular exactly one. A box whose checking
// would pass that limit is unchecked again, a message is shown and nothing goes stale: trapezoidal
// with velocity and acceleration checked finds othersChecked 2 when time is checked, and refuses
// it.
void SizingPage::OnPreferenceClicked(ControlId box) {
  if (!controls_.IsChecked(box)) {  // unchecking is always allowed
    MarkProfileStale(true);
    MarkMotorStale(true);
    return;
  }
  int othersChecked = 0;
  for (const ControlId other : {ids::kPreferVelocity, ids::kPreferAcceleration, ids::kPreferTime}) {
    if (other != box && controls_.IsChecked(other)) ++othersChecked;
  }
  if (controls_.IsChecked(ids::kTrapezoidal)) {
    if (othersChecked == 2) {
      controls_.SetChecked(box, false);
      controls_.ShowMessage(messages_[MessageSlot::ChooseOneOrTwoFromThree]);
      return;
    }
  } else if (othersChecked >= 1) {
    controls_.SetChecked(box, false);
    controls_.ShowMessage(messages_[MessageSlot::ChooseOneFromThree]);
    return;
  }
  MarkProfileStale(true);  // the box stays checked
  MarkMotorStale(true);
}

// A new factor invalidates the suitable list and the application values outright, since both were
// judged with the old one.
void SizingPage::OnSelchangeSafetyFactor() {
  MarkProfileStale(true);
  MarkMotorStale(true);
  ClearSuitableMotors();
  ClearApplicationValues();
}

double SizingPage::ReadEntry(ControlId field) const { return TextToNumber(controls_.Text(field)); }

// No selection (-1) or an index outside the table gives 1.0, the same as "0%".
double SizingPage::SelectedSafetyFactor() const {
  const int selection = controls_.ListSelection(ids::kSafetyFactor);
  if (selection < 0 || selection >= static_cast<int>(kSafetyFactors.size())) return 1.0;
  return kSafetyFactors[static_cast<std::size_t>(selection)];
}

// A plain profile adds no motor mass and uses a factor of 1; the safety outputs are discarded.
void SizingPage::OnCalculateProfile() {
  double safetyRms = 0.0;
  double safetyPeak = 0.0;
  RunProfileCalculation(0.0, 1.0, safetyRms, safetyPeak);
}

// Every result goes through FormatFixed3, so all Calculated fields share one format.
void SizingPage::WriteResult(ControlId field, double value) {
  controls_.SetText(field, FormatFixed3(value));
}

// safetyRms and safetyPeak are assigned only after every check and the solver succeed. Callers
// pass 0 and test safetyRms == 0 afterwards to tell a failure, which has already shown its
// message, from a result.
void SizingPage::RunProfileCalculation(double extraLoad, double safetyFactor, double& safetyRms,
                                       double& safetyPeak, MotionCycle* cycle) {
  // On the rotary page V, A and D are entered in degrees and converted with kPiForDegrees: 180
  // becomes 3.1415926. Times and loads are never converted.
  const auto toRadians = [&](double value) {
    return layout_.degrees ? value * kPiForDegrees / 180.0 : value;
  };
  const auto toDegrees = [&](double value) {
    return layout_.degrees ? value * 180.0 / kPiForDegrees : value;
  };

  const bool hasIncline = layout_.kind == MotorKind::Linear;
  const double V = toRadians(ReadEntry(ids::kMaxVelocityEntry));
  const double A = toRadians(ReadEntry(ids::kMaxAccelerationEntry));
  const double T = ReadEntry(layout_.time.entry);
  const double D = toRadians(ReadEntry(layout_.distance.entry));
  const double Tdw = ReadEntry(ids::kDwellTimeEntry);
  // On the rotary page this entry is the Calculated inertia field.
  const double m = ReadEntry(layout_.payload.entry);
  const double Ff = ReadEntry(ids::kFrictionEntry);
  const double Fo = ReadEntry(ids::kOpposingEntry);
  const double incline = hasIncline ? ReadEntry(ids::kInclineEntry) : 0.0;
  const double sCurve = ReadEntry(ids::kSCurveEntry);
  // M adds the motor's moving load to the payload; for a plain profile extraLoad is 0 and M equals
  // m.
  const double M = m + extraLoad;

  // Blank and "0" both read as 0 here, so either stops the calculation with the page's own
  // message.
  if (D == 0.0) {
    controls_.ShowMessage(messages_[layout_.distanceMissing]);
    return;
  }
  // The sum is tested: with a motor's mass added a blank payload counts as 0.
  if (M == 0.0) {
    controls_.ShowMessage(messages_[layout_.payloadMissing]);
    return;
  }
  // Written so that NaN is out of range too.
  if (!(incline >= -90.0 && incline <= 90.0)) {
    controls_.ShowMessage(messages_[MessageSlot::InclineOutOfRange]);
    return;
  }
  // The S-curve share is a percentage from 0 to 100, divided by 100 below.
  if (!(sCurve >= 0.0 && sCurve <= 100.0)) {
    controls_.ShowMessage(messages_[MessageSlot::SCurveOutOfRange]);
    return;
  }

  const ProfileShape shape =
      controls_.IsChecked(ids::kTrapezoidal) ? ProfileShape::Trapezoidal : ProfileShape::Triangular;
  const PreferenceOptions preferences{controls_.IsChecked(ids::kPreferVelocity),
                                      controls_.IsChecked(ids::kPreferAcceleration),
                                      controls_.IsChecked(ids::kPreferTime)};
  const SolveResult solved = SolveMoveProfile(shape, preferences, D, V, A, T);
  // The solver returns either a profile or the message slot of its failure, which is shown without
  // changing any field.
  if (const MessageSlot* failure = std::get_if<MessageSlot>(&solved)) {
    controls_.ShowMessage(messages_[*failure]);
    return;
  }
  MoveProfile profile = std::get<MoveProfile>(solved);
  profile.dwellTime = Tdw;
  // cycleTime covers one move and its dwell; the Cycle Time field doubles it for a return move.
  profile.cycleTime = ((profile.accelTime + profile.cruiseTime) + profile.decelTime) + Tdw;

  // The incline is always in degrees and converted here, on either page and regardless of
  // layout_.degrees; the rotary page passes 0.
  const AxisMotion motion{sCurve / 100.0, incline * kPiForDegrees / 180.0,
                          controls_.IsChecked(ids::kReturnMove)};
  // Loads are computed twice: the payload alone gives the shown required RMS and peak, the payload
  // plus motor gives the safety values. With factor 1.3 and a total RMS of 10, safetyRms is 13.
  const CycleLoads payload = ComputeCycleLoads(profile, motion, m, Ff, Fo);
  const CycleLoads total = ComputeCycleLoads(profile, motion, M, Ff, Fo);
  safetyRms = safetyFactor * total.rms;
  safetyPeak = safetyFactor * total.peak;

  const double shownVelocity = toDegrees(profile.maxVelocity);
  WriteResult(ids::kRequiredRms, payload.rms);
  WriteResult(ids::kRequiredPeak, payload.peak);
  WriteResult(ids::kMaxVelocityCalculated, shownVelocity);
  WriteResult(ids::kMaxAccelerationCalculated, toDegrees(profile.acceleration));
  WriteResult(layout_.time.calculated, profile.travelTime);
  WriteResult(layout_.distance.calculated, toDegrees(D));
  // The rotary payload's Calculated field is its entry, so it is left as typed.
  if (!layout_.payload.entryIsCalculated) WriteResult(layout_.payload.calculated, m);
  WriteResult(ids::kDwellTimeCalculated, Tdw);
  WriteResult(ids::kFrictionCalculated, Ff);
  WriteResult(ids::kOpposingCalculated, Fo);
  if (hasIncline) WriteResult(ids::kInclineCalculated, incline);
  WriteResult(ids::kSCurveCalculated, sCurve);
  WriteResult(ids::kAccelTime, profile.accelTime);
  WriteResult(ids::kCruiseTime, profile.cruiseTime);
  WriteResult(ids::kDecelTime, profile.decelTime);
  // With a return move the cycle is shown as out and back: a cycle of 2 s shows as 4 s.
  WriteResult(ids::kCycleTime, motion.returnMove ? 2.0 * profile.cycleTime : profile.cycleTime);
  WriteSCurveResults(profile, motion, toDegrees);

  // Blank optional entries then show the 0 they were read as.
  for (const auto& [field, value] :
       {std::pair{layout_.time.entry, T}, std::pair{ids::kDwellTimeEntry, Tdw},
        std::pair{ids::kFrictionEntry, Ff}, std::pair{ids::kOpposingEntry, Fo},
        std::pair{ids::kSCurveEntry, sCurve}}) {
    if (value == 0.0) controls_.SetText(field, "0");
  }
  if (hasIncline && incline == 0.0) controls_.SetText(ids::kInclineEntry, "0");

  // The plain move is drawn without a cycle; build one only for a caller that wants it.
  MotionCycle motionCycle = cycle != nullptr || !motion.IsDefault()
                                ? BuildMotionCycle(profile, motion, M, Ff, Fo)
                                : MotionCycle{};
  // The default motion is plotted from the profile alone; any other is plotted from the cycle
  // built above, so that branch always has one.
  if (motion.IsDefault()) {
    PlotMotionProfile(profile, shownVelocity, M, Ff, Fo, safetyFactor, safetyPeak);
  } else {
    PlotMotionCycle(motionCycle, safetyFactor, toDegrees);
  }
  // The profile is marked fresh only after every field and plot is written; an earlier return
  // leaves the stale marks as they were.
  MarkProfileStale(false);
  // The cycle is handed over only to a caller that passed one; otherwise the local one is dropped.
  if (cycle != nullptr) *cycle = std::move(motionCycle);
}

// The load plot uses PlottedLoadLevels built from the safety factor and the three phase loads,
// drawn against the safety peak Ps.
void SizingPage::PlotMotionProfile(const MoveProfile& profile, double v, double M, double Ff,
                                   double Fo, double safetyFactor, double Ps) {
  const LoadRequirement total = ComputeLoadRequirement(profile, M, Ff, Fo);
  DrawCurve(controls_.Graph(ids::kVelocityGraph), VelocityCurve(profile, v));
  const LoadLevels levels =
      PlottedLoadLevels(safetyFactor, total.accelLoad, total.decelLoad, total.cruiseLoad);
  DrawCurve(controls_.Graph(ids::kLoadGraph), LoadCurve(profile, levels, Ff, Fo, Ps));
}

// Velocities are converted to shown units before FitCurveRanges, so the axes fit what the page
// shows; loads need no conversion.
void SizingPage::PlotMotionCycle(const MotionCycle& cycle, double safetyFactor,
                                 const std::function<double(double)>& toShown) {
  CurveData velocity = CycleVelocityCurve(cycle);
  for (CurvePoint& point : velocity.corners) point.y = toShown(point.y);
  FitCurveRanges(velocity);
  DrawCurve(controls_.Graph(ids::kVelocityGraph), velocity);
  CurveData load = CycleLoadCurve(cycle, safetyFactor);
  FitCurveRanges(load);
  DrawCurve(controls_.Graph(ids::kLoadGraph), load);
}

void SizingPage::WriteSCurveResults(const MoveProfile& profile, const AxisMotion& motion,
                                    const std::function<double(double)>& toShown) {
  // Without an S-curve both fields are emptied rather than showing 0, which the report then leaves
  // out.
  if (motion.sCurve == 0.0) {
    controls_.SetText(ids::kPeakAcceleration, "");
    controls_.SetText(ids::kJerk, "");
    return;
  }
  const SCurvePulse pulse = ComputeSCurvePulse(profile, motion.sCurve);
  WriteResult(ids::kPeakAcceleration, toShown(pulse.peakAcceleration));
  WriteResult(ids::kJerk, toShown(pulse.jerk));
}

// With no selection nothing changes; otherwise the motor list is refilled from the family's list
// file and ends with kAnyMotor, which OnCalculateMotor treats as a family search.
void SizingPage::OnSelchangeMotorFamily() {
  if (controls_.ListSelection(ids::kMotorFamily) < 0) return;
  const std::string family = controls_.Text(ids::kMotorFamily);
  MarkMotorStale(true);
  controls_.ClearList(ids::kSelectedMotor);
  // An empty family text leaves the motor list empty.
  if (family.empty()) return;
  std::vector<std::string> motors;
  if (!ReadList(family, motors)) return;
  motors.emplace_back(kAnyMotor);
  controls_.AddListEntries(ids::kSelectedMotor, motors);
}

bool SizingPage::ReadList(std::string_view name, std::vector<std::string>& entries) {
  const ReadResult read =
      ReadListFile(DatabasePath(databaseFolder_, name, kListExtension), entries);
  // A missing list leaves its box empty, as it always has; one refused for its size would look
  // the same, so the page says why.
  if (read.outcome == ReadOutcome::TooLarge)
    controls_.ShowMessage(messages_[MessageSlot::ListFileTooLarge]);
  // A missing or unreadable list returns false without a message; only a list refused for size
  // shows one.
  return static_cast<bool>(read);
}

MotorRecord SizingPage::ReadMotor(const std::string& name) const {
  return ReadMotorRecord(DatabasePath(databaseFolder_, name, kMotorExtension), layout_.kind);
}

MotorRecord SizingPage::ReadMotor(const CatalogueFolder& catalogue, const std::string& name) const {
  return ReadMotorRecord(catalogue.File(name, kMotorExtension), layout_.kind);
}

// motor.texts must hold at least as many entries as MotorFields returns.
void SizingPage::ShowMotorValues(const MotorRecord& motor) {
  // The ten shown keys come first in the record, in the order of the motor fields.
  const std::span<const ShownField> fields = MotorFields(layout_.kind);
  for (std::size_t i = 0; i < fields.size(); ++i)
    controls_.SetText(fields[i].field, motor.texts[i]);
}

void SizingPage::ClearApplicationValues() {
  for (const ShownField& shown : ApplicationFields(layout_.kind))
    controls_.SetText(shown.field, "");
  for (const ShownField& shown : ApplicationDetailFields()) controls_.SetText(shown.field, "");
}

// The bus voltage is always read, a blank entry giving 0; the ambient is set only when its entry
// holds text.
CheckConditions SizingPage::ReadCheckConditions() const {
  CheckConditions conditions;
  conditions.busVoltage = ReadEntry(ids::kBusVoltageEntry);
  // 0 °C is an ambient like any other; only a blank entry leaves the check off.
  if (!IsBlank(controls_.Text(ids::kAmbientEntry)))
    conditions.ambient = ReadEntry(ids::kAmbientEntry);
  return conditions;
}

ApplicationValues SizingPage::ComputeApplicationValues(const MotorRecord& motor, double safetyRms,
                                                       double safetyPeak) const {
  // The velocity as the Calculated field shows it, rounded to three decimals; a velocity shown
  // as "nan" or "inf" gives a bus voltage of the same kind, not one computed with 0.
  const double v = ReadShownNumber(controls_.Text(ids::kMaxVelocityCalculated));
  const MotorConstants constants = MotorConstantsOf(motor);
  // The linear and rotary formulas take the same inputs; only layout_.kind chooses between them.
  return layout_.kind == MotorKind::Linear
             ? ComputeLinearApplicationValues(safetyRms, safetyPeak, constants, v)
             : ComputeRotaryApplicationValues(safetyRms, safetyPeak, constants, v);
}

// Application values come first because the checks use their bus voltage; regeneration reads the
// motor's resistance and force constant.
MotorEvaluation SizingPage::EvaluateMotor(const MotorRecord& motor, double safetyRms,
                                          double safetyPeak, const MotionCycle& cycle,
                                          double safetyFactor,
                                          const CheckConditions& conditions) const {
  MotorEvaluation evaluation;
  evaluation.application = ComputeApplicationValues(motor, safetyRms, safetyPeak);
  evaluation.checks =
      RunMotorChecks(cycle, safetyFactor, motor, evaluation.application.busVoltage, conditions);
  evaluation.regeneration =
      ComputeRegeneration(cycle, safetyFactor, motor.resistance, motor.forceConstant);
  return evaluation;
}

// Writes the values of the one motor the page shows; voltage use and winding temperature are
// emptied when their check gave no value.
MotorEvaluation SizingPage::ShowApplicationValues(const MotorRecord& motor, double safetyRms,
                                                  double safetyPeak, const MotionCycle& cycle,
                                                  double safetyFactor) {
  const MotorEvaluation evaluation =
      EvaluateMotor(motor, safetyRms, safetyPeak, cycle, safetyFactor, ReadCheckConditions());
  const ApplicationValues& values = evaluation.application;
  WriteResult(layout_.safetyRms.field, values.safetyRms);
  WriteResult(layout_.safetyPeak.field, values.safetyPeak);
  WriteResult(ids::kAppContinuousCurrent, values.continuousCurrent);
  WriteResult(ids::kAppPeakCurrent, values.peakCurrent);
  WriteResult(ids::kBusVoltage, values.busVoltage);
  WriteOptionalResult(ids::kVoltageUse, evaluation.checks.voltageUse);
  WriteOptionalResult(ids::kWindingTemperature, evaluation.checks.windingTemperature);
  WriteResult(ids::kRegenEnergy, evaluation.regeneration.energy);
  WriteResult(ids::kRegenPeakPower, evaluation.regeneration.peakPower);
  WriteResult(ids::kRegenMeanPower, evaluation.regeneration.meanPower);
  MarkMotorStale(false);
  return evaluation;
}

// Runs the same bus voltage and checks as EvaluateMotor, without regeneration; searches without an
// observer use it only when a check is active.
bool SizingPage::PassesChecks(const MotorRecord& motor, double safetyRms, double safetyPeak,
                              const MotionCycle& cycle, double safetyFactor,
                              const CheckConditions& conditions) const {
  const double required = ComputeApplicationValues(motor, safetyRms, safetyPeak).busVoltage;
  return RunMotorChecks(cycle, safetyFactor, motor, required, conditions).passes;
}

void SizingPage::WriteOptionalResult(ControlId field, const std::optional<double>& value) {
  controls_.SetText(field, value ? FormatFixed3(*value) : "");
}

// Deselection clears the application values only. A new pick shows that motor's fields and
// deselects the suitable list, since its values no longer belong to a listed motor.
void SizingPage::OnSelchangeSelectedMotor() {
  if (controls_.ListSelection(ids::kSelectedMotor) < 0) {
    ClearApplicationValues();
    return;
  }
  // "--Any--" has no special meaning here: it names a motor file like any other entry.
  ShowMotorValues(ReadMotor(controls_.Text(ids::kSelectedMotor)));
  controls_.SelectListEntry(ids::kSuitableMotors, -1);
  ClearApplicationValues();
}

void SizingPage::OnSelchangeSuitableMotor() {
  const int selection = controls_.ListSelection(ids::kSuitableMotors);
  if (selection < 0) return;
  // Reruns the profile with this motor's moving load and the selected factor; when it fails, the
  // motor fields stay shown with no application values.
  const MotorRecord motor = ReadMotor(SuitableMotorName(selection));
  ShowMotorValues(motor);
  double safetyRms = 0.0;
  double safetyPeak = 0.0;
  MotionCycle cycle;
  const double safetyFactor = SelectedSafetyFactor();
  RunProfileCalculation(motor.movingLoad, safetyFactor, safetyRms, safetyPeak, &cycle);
  if (safetyRms == 0.0) return;
  ShowApplicationValues(motor, safetyRms, safetyPeak, cycle, safetyFactor);
}

void SizingPage::OnCalculateMotor() {
  // Every path below reaches EndPress, some twice; the second call does nothing because pressOpen_
  // is cleared by the first.
  BeginPress(false);
  const double safetyFactor = SelectedSafetyFactor();
  if (controls_.ListSelection(ids::kSelectedMotor) < 0) {
    const int count = controls_.ListCount(ids::kSelectedMotor);
    if (count == 0) {  // no family list, or a family without a motor list: nothing to check
      controls_.ShowMessage(messages_[MessageSlot::NoMotorsListed]);
      EndPress();
      return;
    }
    // The last entry is kAnyMotor when OnSelchangeMotorFamily filled the list, so a press with no
    // motor chosen searches the whole family.
    controls_.SelectListEntry(ids::kSelectedMotor, count - 1);
  }
  const std::string choice = controls_.Text(ids::kSelectedMotor);
  if (choice == kAnyMotor) {
    FamilySearch(safetyFactor);
  } else {
    SingleMotorCheck(choice, safetyFactor);
  }
  EndPress();
}

void SizingPage::OnSearchAllFamilies() {
  BeginPress(true);
  SearchAllFamilies(SelectedSafetyFactor());
  EndPress();
}

// An index outside the suitable list is ignored.
void SizingPage::OnChooseSuitableMotor(int index) {
  if (index < 0 || index >= controls_.ListCount(ids::kSuitableMotors)) return;
  controls_.SelectListEntry(ids::kSuitableMotors, index);
  OnSelchangeSuitableMotor();
}

// Without an observer no press is recorded and pressOpen_ stays false, so EndPress does nothing
// either.
void SizingPage::BeginPress(bool allFamilies) {
  if (observer_ == nullptr) return;
  pressOpen_ = true;
  // Numbering restarts with each press, so the first motor evaluated in it is 0.
  evaluatedInPress_ = 0;
  const CheckConditions conditions = ReadCheckConditions();
  ComparisonPress press;
  press.kind = layout_.kind;
  press.allFamilies = allFamilies;
  // Each check is reported as active only when its entry enables it; the thermal one needs an
  // ambient value.
  press.voltageCheck = conditions.VoltageActive();
  press.thermalCheck = conditions.ambient.has_value();
  observer_->OnPressBegun(press);
}

void SizingPage::EndPress() {
  if (observer_ == nullptr || !pressOpen_) return;
  pressOpen_ = false;
  observer_->OnPressEnded();
}

void SizingPage::ClearSuitableMotors() {
  controls_.ClearList(ids::kSuitableMotors);
  suitableNames_.clear();
}

// In an all-family search the entry reads "name [family]" and suitableNames_ keeps the bare name
// at the same index; single-family entries are bare and leave suitableNames_ untouched.
void SizingPage::AddSuitableMotor(const std::string& name, const std::string& family,
                                  bool nameFamily) {
  if (!nameFamily) {
    controls_.AddListEntry(ids::kSuitableMotors, name);
    return;
  }
  controls_.AddListEntry(ids::kSuitableMotors, name + " [" + family + "]");
  suitableNames_.push_back(name);
}

// With suitableNames_ empty the list's own text is the name; otherwise the index picks the bare
// name, and an index past its end gives an empty name.
std::string SizingPage::SuitableMotorName(int index) const {
  if (suitableNames_.empty()) return controls_.Text(ids::kSuitableMotors);
  return index < static_cast<int>(suitableNames_.size())
             ? suitableNames_[static_cast<std::size_t>(index)]
             : std::string();
}

void SizingPage::SingleMotorCheck(const std::string& name, double safetyFactor) {
  const MotorRecord motor = ReadMotor(name);
  double safetyRms = 0.0;
  double safetyPeak = 0.0;
  MotionCycle cycle;
  // The calculation runs with this motor's moving load, so the plots show the payload with the
  // motor.
  RunProfileCalculation(motor.movingLoad, safetyFactor, safetyRms, safetyPeak, &cycle);
  if (safetyRms == 0.0) return;
  const MotorEvaluation evaluation =
      ShowApplicationValues(motor, safetyRms, safetyPeak, cycle, safetyFactor);

  // The ratings are the texts the motor fields show now, which may be another motor's.
  const double continuous = ReadEntry(ids::kContinuousRating);
  const double peak = ReadEntry(ids::kPeakRating);
  // The motor fits only when both ratings cover the safety values and every active check passes.
  const bool fits = continuous >= safetyRms && peak >= safetyPeak && evaluation.checks.passes;
  if (observer_ != nullptr) {
    // A fit is reported with index 0, as it becomes the only suitable entry; a motor that does not
    // fit gets -1.
    ReportEvaluation(name, controls_.Text(ids::kMotorFamily), motor, continuous, peak, evaluation,
                     std::move(cycle), safetyFactor, ReadCheckConditions(), fits ? 0 : -1);
  }
  // The suitable list is rebuilt to hold only this motor, or nothing.
  ClearSuitableMotors();
  if (fits) {
    controls_.AddListEntry(ids::kSuitableMotors, name);
    controls_.SelectListEntry(ids::kSuitableMotors, 0);
    return;
  }
  EndPress();  // the comparison is complete behind the message
  controls_.ShowMessage(messages_[MessageSlot::SelectedMotorNotSuitable]);
}

// No family selected, an empty name or an unreadable list returns with the suitable list
// unchanged; OnCalculateMotor still ends the press.
void SizingPage::FamilySearch(double safetyFactor) {
  if (controls_.ListSelection(ids::kMotorFamily) < 0) return;
  const std::string family = controls_.Text(ids::kMotorFamily);
  if (family.empty()) return;
  std::vector<std::string> motors;
  if (!ReadList(family, motors)) return;

  const CheckConditions conditions = ReadCheckConditions();
  ClearSuitableMotors();
  const CatalogueFolder catalogue(databaseFolder_);  // walked once for thousands of motor files
  // A search stopped by a failed calculation skips the outcome; motors already added stay listed.
  if (!SearchMotors(catalogue, family, motors, safetyFactor, conditions, false)) return;
  ShowSearchOutcome();
}

// Searches every family in list order into one suitable list, cleared only when the first readable
// family is found; with none readable the old list stays and a message says no motors are listed.
void SizingPage::SearchAllFamilies(double safetyFactor) {
  std::vector<std::string> families;
  for (int i = 0; i < controls_.ListCount(ids::kMotorFamily); ++i)
    families.push_back(controls_.ListEntry(ids::kMotorFamily, i));
  const CheckConditions conditions = ReadCheckConditions();
  const CatalogueFolder catalogue(databaseFolder_);
  bool searched = false;
  for (const std::string& family : families) {
    std::vector<std::string> motors;
    // An empty line names no list; a list that cannot be read is passed over, as a family
    // without motors.
    if (family.empty() || !ReadList(family, motors)) continue;
    if (!searched) ClearSuitableMotors();
    searched = true;
    // A failed calculation ends the whole search, not just the current family.
    if (!SearchMotors(catalogue, family, motors, safetyFactor, conditions, true)) return;
  }
  if (!searched) {
    controls_.ShowMessage(messages_[MessageSlot::NoMotorsListed]);
    return;
  }
  ShowSearchOutcome();
}

bool SizingPage::SearchMotors(const CatalogueFolder& catalogue, const std::string& family,
                              const std::vector<std::string>& motors, double safetyFactor,
                              const CheckConditions& conditions, bool nameFamily) {
  // Counted here rather than asked of the list per motor or per family: a window's list takes
  // its entries in one go, and each question would hand it those added so far.
  int suitableCount = nameFamily ? static_cast<int>(suitableNames_.size())
                                 : controls_.ListCount(ids::kSuitableMotors);
  for (const std::string& name : motors) {
    const MotorRecord motor = ReadMotor(catalogue, name);
    double safetyRms = 0.0;
    double safetyPeak = 0.0;
    MotionCycle cycle;  // only the checks and the comparison read it
    // A cycle is built only when the observer or an active check will read it.
    const bool needsCycle = observer_ != nullptr || conditions.Active();
    RunProfileCalculation(motor.movingLoad, safetyFactor, safetyRms, safetyPeak,
                          needsCycle ? &cycle : nullptr);
    if (safetyRms == 0.0) return false;  // the calculation has shown why; what was found stays
    // The ratings come from the record here, while SingleMotorCheck reads the texts the motor
    // fields show.
    const bool ratingsCover = motor.continuousRating >= safetyRms && motor.peakRating >= safetyPeak;
    bool fits = false;
    // With an observer every motor is fully evaluated, fit or not; without one the checks run only
    // when active and only for motors whose ratings already cover.
    if (observer_ != nullptr) {
      // Every value of the row, the checks that decide the verdict among them, once.
      const MotorEvaluation evaluation =
          EvaluateMotor(motor, safetyRms, safetyPeak, cycle, safetyFactor, conditions);
      fits = ratingsCover && evaluation.checks.passes;
      ReportEvaluation(name, family, motor, motor.continuousRating, motor.peakRating, evaluation,
                       std::move(cycle), safetyFactor, conditions, fits ? suitableCount : -1);
    } else {
      fits = ratingsCover &&
             (!conditions.Active() ||
              PassesChecks(motor, safetyRms, safetyPeak, cycle, safetyFactor, conditions));
    }
    if (fits) {
      AddSuitableMotor(name, family, nameFamily);
      ++suitableCount;
    }
  }
  return true;
}

// Packs the motor's force-velocity basis and evaluation into a comparison row and passes it to the
// observer; observer_ must be set.
void SizingPage::ReportEvaluation(const std::string& name, const std::string& family,
                                  const MotorRecord& motor, double continuousRating,
                                  double peakRating, const MotorEvaluation& evaluation,
                                  MotionCycle cycle, double safetyFactor,
                                  const CheckConditions& conditions, int suitableIndex) {
  ForceVelocityBasis figure;
  figure.kind = layout_.kind;
  figure.constants = MotorConstantsOf(motor);
  figure.peakCurrentRating = TextToNumber(motor.texts[kPeakCurrentKey]);
  // Without an active voltage check the figure gets a bus voltage of 0.
  figure.busVoltage = conditions.VoltageActive() ? conditions.busVoltage : 0.0;
  figure.safetyFactor = safetyFactor;
  // On the rotary page velocities are shown in degrees: 180 / 3.1415926 gives about 57.296 per
  // radian.
  figure.velocityToShown = layout_.degrees ? 180.0 / kPiForDegrees : 1.0;
  figure.cycle = std::move(cycle);
  ComparisonRow row = MakeComparisonRow(name, family, motor, continuousRating, peakRating,
                                        evaluation, std::move(figure));
  // suitableIndex is kept only when MakeComparisonRow marks the row suitable; rows are numbered in
  // evaluation order within the press.
  row.suitableIndex = row.suitable ? suitableIndex : -1;
  row.evaluated = evaluatedInPress_++;
  observer_->OnMotorEvaluated(std::move(row));
}

void SizingPage::ShowSearchOutcome() {
  // With fits, the first is selected and evaluated, which redraws the plots with that motor's
  // load.
  if (controls_.ListCount(ids::kSuitableMotors) > 0) {
    controls_.SelectListEntry(ids::kSuitableMotors, 0);
    OnSelchangeSuitableMotor();
    return;
  }
  // With none, the application values are cleared and the selected motor's fields are shown again
  // before the message.
  ClearApplicationValues();
  OnSelchangeSelectedMotor();
  MarkMotorStale(false);  // the search is done: its answer is that nothing fits
  EndPress();             // the comparison is complete behind the message
  controls_.ShowMessage(messages_[MessageSlot::NoSuitableMotors]);
}

}  // namespace zolt
