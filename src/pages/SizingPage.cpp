#include "pages/SizingPage.h"

#include <array>
#include <variant>
#include <vector>

#include "database/DatabasePath.h"
#include "database/ListFile.h"
#include "numbers/FormatFixed3.h"
#include "numbers/TextToNumber.h"
#include "pages/PageFields.h"
#include "profile/ApplicationValues.h"
#include "profile/MoveProfileSolver.h"
#include "profile/ProfileCurves.h"

namespace zolt {
namespace {

// Degrees are converted with this value of pi, not the full-precision one.
constexpr double kPiForDegrees = 3.1415926;

constexpr std::array<const char*, 6> kSafetyFactorTexts = {"0%", "10%", "20%", "30%", "40%", "50%"};
constexpr std::array<double, 6> kSafetyFactors = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5};
constexpr int kInitialSafetyFactor = 3;  // "30%"

constexpr std::uint32_t kCurveBlue = 0x00FF0000;
constexpr std::int32_t kCurveWidth = 2;

void DrawCurve(GraphControl* graph, const CurveData& curve) {
  if (graph == nullptr) return;
  graph->ResetCurve();
  graph->SetCurveColor(kCurveBlue);
  graph->SetCurveWidth(kCurveWidth);
  graph->SetAxisRanges(curve.xMin, curve.xMax, curve.yMin, curve.yMax);
  for (const CurvePoint& corner : curve.corners) graph->AppendPoint(corner.x, corner.y, 0);
}

}  // namespace

SizingPage::SizingPage(MotorKind kind, PageControls& controls, const MessageTable& messages,
                       std::string databaseFolder)
    : layout_(LayoutOf(kind)),
      controls_(controls),
      messages_(messages),
      databaseFolder_(std::move(databaseFolder)) {}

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
}

void SizingPage::OnTrapezoidalClicked() {
  if (!controls_.IsChecked(ids::kTrapezoidal)) return;
  controls_.SetChecked(ids::kPreferVelocity, true);
  controls_.SetChecked(ids::kPreferAcceleration, true);
  controls_.SetChecked(ids::kPreferTime, false);
}

void SizingPage::OnTriangularClicked() {
  if (!controls_.IsChecked(ids::kTriangular)) return;
  controls_.SetChecked(ids::kPreferTime, true);
  controls_.SetChecked(ids::kPreferVelocity, false);
  controls_.SetChecked(ids::kPreferAcceleration, false);
}

void SizingPage::OnPreferenceClicked(ControlId box) {
  if (!controls_.IsChecked(box)) return;  // unchecking is always allowed
  int othersChecked = 0;
  for (const ControlId other : {ids::kPreferVelocity, ids::kPreferAcceleration, ids::kPreferTime}) {
    if (other != box && controls_.IsChecked(other)) ++othersChecked;
  }
  if (controls_.IsChecked(ids::kTrapezoidal)) {
    if (othersChecked == 2) {
      controls_.SetChecked(box, false);
      controls_.ShowMessage(messages_[MessageSlot::ChooseOneOrTwoFromThree]);
    }
  } else if (othersChecked >= 1) {
    controls_.SetChecked(box, false);
    controls_.ShowMessage(messages_[MessageSlot::ChooseOneFromThree]);
  }
}

void SizingPage::OnSelchangeSafetyFactor() {
  controls_.ClearList(ids::kSuitableMotors);
  controls_.SetText(layout_.safetyRms, "");
  controls_.SetText(layout_.safetyPeak, "");
  controls_.SetText(ids::kAppContinuousCurrent, "");
  controls_.SetText(ids::kAppPeakCurrent, "");
  controls_.SetText(ids::kBusVoltage, "");
}

double SizingPage::ReadEntry(ControlId field) const { return TextToNumber(controls_.Text(field)); }

double SizingPage::SelectedSafetyFactor() const {
  const int selection = controls_.ListSelection(ids::kSafetyFactor);
  if (selection < 0 || selection >= static_cast<int>(kSafetyFactors.size())) return 1.0;
  return kSafetyFactors[static_cast<std::size_t>(selection)];
}

void SizingPage::OnCalculateProfile() {
  double safetyRms = 0.0;
  double safetyPeak = 0.0;
  RunProfileCalculation(0.0, 1.0, safetyRms, safetyPeak);
}

void SizingPage::WriteResult(ControlId field, double value) {
  controls_.SetText(field, FormatFixed3(value));
}

void SizingPage::RunProfileCalculation(double extraLoad, double safetyFactor, double& safetyRms,
                                       double& safetyPeak) {
  const auto toRadians = [&](double value) {
    return layout_.degrees ? value * kPiForDegrees / 180.0 : value;
  };
  const auto toDegrees = [&](double value) {
    return layout_.degrees ? value * 180.0 / kPiForDegrees : value;
  };

  const double V = toRadians(ReadEntry(ids::kMaxVelocityEntry));
  const double A = toRadians(ReadEntry(ids::kMaxAccelerationEntry));
  const double T = ReadEntry(layout_.timeEntry);
  const double D = toRadians(ReadEntry(layout_.distanceEntry));
  const double Tdw = ReadEntry(ids::kDwellTimeEntry);
  const double m = ReadEntry(layout_.payloadSource);
  const double Ff = ReadEntry(ids::kFrictionEntry);
  const double Fo = ReadEntry(ids::kOpposingEntry);
  const double M = m + extraLoad;

  if (D == 0.0) {
    controls_.ShowMessage(messages_[layout_.distanceMissing]);
    return;
  }
  // The sum is tested: with a motor's mass added a blank payload counts as 0.
  if (M == 0.0) {
    controls_.ShowMessage(messages_[layout_.payloadMissing]);
    return;
  }

  const ProfileShape shape = controls_.IsChecked(ids::kTrapezoidal) ? ProfileShape::Trapezoidal
                                                                     : ProfileShape::Triangular;
  const PreferenceOptions preferences{controls_.IsChecked(ids::kPreferVelocity),
                                      controls_.IsChecked(ids::kPreferAcceleration),
                                      controls_.IsChecked(ids::kPreferTime)};
  const SolveResult solved = SolveMoveProfile(shape, preferences, D, V, A, T);
  if (const MessageSlot* failure = std::get_if<MessageSlot>(&solved)) {
    controls_.ShowMessage(messages_[*failure]);
    return;
  }
  MoveProfile profile = std::get<MoveProfile>(solved);
  profile.dwellTime = Tdw;
  profile.cycleTime = ((profile.accelTime + profile.cruiseTime) + profile.decelTime) + Tdw;

  const LoadRequirement payload = ComputeLoadRequirement(profile, m, Ff, Fo);
  const LoadRequirement total = ComputeLoadRequirement(profile, M, Ff, Fo);
  safetyRms = safetyFactor * total.rmsLoad;
  safetyPeak = safetyFactor * total.peakLoad;

  const double shownVelocity = toDegrees(profile.maxVelocity);
  WriteResult(ids::kRequiredRms, payload.rmsLoad);
  WriteResult(ids::kRequiredPeak, payload.peakLoad);
  WriteResult(ids::kMaxVelocityCalculated, shownVelocity);
  WriteResult(ids::kMaxAccelerationCalculated, toDegrees(profile.acceleration));
  WriteResult(layout_.timeCalculated, profile.travelTime);
  WriteResult(layout_.distanceCalculated, toDegrees(D));
  if (layout_.payloadCalculated != 0) WriteResult(layout_.payloadCalculated, m);
  WriteResult(ids::kDwellTimeCalculated, Tdw);
  WriteResult(ids::kFrictionCalculated, Ff);
  WriteResult(ids::kOpposingCalculated, Fo);
  WriteResult(ids::kAccelTime, profile.accelTime);
  WriteResult(ids::kCruiseTime, profile.cruiseTime);
  WriteResult(ids::kDecelTime, profile.decelTime);
  WriteResult(ids::kCycleTime, profile.cycleTime);

  // Blank optional entries then show the 0 they were read as.
  for (const auto& [field, value] : {std::pair{layout_.timeEntry, T}, std::pair{ids::kDwellTimeEntry, Tdw},
                                     std::pair{ids::kFrictionEntry, Ff}, std::pair{ids::kOpposingEntry, Fo}}) {
    if (value == 0.0) controls_.SetText(field, "0");
  }

  PlotMotionProfile(profile, shownVelocity, total, Ff, Fo, safetyFactor, safetyPeak);
}

void SizingPage::PlotMotionProfile(const MoveProfile& profile, double v, const LoadRequirement& total,
                                   double Ff, double Fo, double safetyFactor, double Ps) {
  DrawCurve(controls_.Graph(ids::kVelocityGraph), VelocityCurve(profile, v));
  const LoadLevels levels =
      PlottedLoadLevels(safetyFactor, total.accelLoad, total.decelLoad, total.cruiseLoad);
  DrawCurve(controls_.Graph(ids::kLoadGraph), LoadCurve(profile, levels, Ff, Fo, Ps));
}

void SizingPage::OnSelchangeMotorFamily() {
  if (controls_.ListSelection(ids::kMotorFamily) < 0) return;
  const std::string family = controls_.Text(ids::kMotorFamily);
  controls_.ClearList(ids::kSelectedMotor);
  if (family.empty()) return;
  std::vector<std::string> motors;
  if (!ReadList(family, motors)) return;
  motors.emplace_back(kAnyMotor);
  controls_.AddListEntries(ids::kSelectedMotor, motors);
}

bool SizingPage::ReadList(std::string_view name, std::vector<std::string>& entries) {
  const ReadResult read = ReadListFile(DatabasePath(databaseFolder_, name, kListExtension), entries);
  // A missing list leaves its box empty, as it always has; one refused for its size would look
  // the same, so the page says why.
  if (read.outcome == ReadOutcome::TooLarge) controls_.ShowMessage(messages_[MessageSlot::ListFileTooLarge]);
  return static_cast<bool>(read);
}

MotorRecord SizingPage::ReadMotor(const std::string& name) const {
  return ReadMotorRecord(DatabasePath(databaseFolder_, name, kMotorExtension), layout_.kind);
}

void SizingPage::ShowMotorValues(const MotorRecord& motor) {
  // The ten shown keys come first in the record, in the order of the motor fields.
  const std::span<const ShownField> fields = MotorFields(layout_.kind);
  for (std::size_t i = 0; i < fields.size(); ++i) controls_.SetText(fields[i].field, motor.texts[i]);
}

void SizingPage::ClearApplicationValues() {
  for (const ControlId field : {layout_.safetyRms, layout_.safetyPeak, ids::kAppContinuousCurrent,
                                ids::kAppPeakCurrent, ids::kBusVoltage}) {
    controls_.SetText(field, "");
  }
}

void SizingPage::ShowApplicationValues(const MotorRecord& motor, double safetyRms, double safetyPeak) {
  // The velocity as the Calculated field shows it, rounded to three decimals.
  const double v = ReadEntry(ids::kMaxVelocityCalculated);
  MotorConstants constants;
  constants.forceConstant = motor.forceConstant;
  constants.backEmfConstant = motor.backEmfConstant;
  constants.resistance = motor.resistance;
  constants.inductance = motor.inductance;
  constants.cycleLengthMm = motor.cycleLengthOrPoles;
  constants.poleNumber = motor.cycleLengthOrPoles;
  const ApplicationValues values = layout_.kind == MotorKind::Linear
                                       ? ComputeLinearApplicationValues(safetyRms, safetyPeak, constants, v)
                                       : ComputeRotaryApplicationValues(safetyRms, safetyPeak, constants, v);
  WriteResult(layout_.safetyRms, values.safetyRms);
  WriteResult(layout_.safetyPeak, values.safetyPeak);
  WriteResult(ids::kAppContinuousCurrent, values.continuousCurrent);
  WriteResult(ids::kAppPeakCurrent, values.peakCurrent);
  WriteResult(ids::kBusVoltage, values.busVoltage);
}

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
  if (controls_.ListSelection(ids::kSuitableMotors) < 0) return;
  const MotorRecord motor = ReadMotor(controls_.Text(ids::kSuitableMotors));
  ShowMotorValues(motor);
  double safetyRms = 0.0;
  double safetyPeak = 0.0;
  RunProfileCalculation(motor.movingLoad, SelectedSafetyFactor(), safetyRms, safetyPeak);
  if (safetyRms == 0.0) return;
  ShowApplicationValues(motor, safetyRms, safetyPeak);
}

void SizingPage::OnCalculateMotor() {
  const double safetyFactor = SelectedSafetyFactor();
  if (controls_.ListSelection(ids::kSelectedMotor) < 0) {
    const int count = controls_.ListCount(ids::kSelectedMotor);
    if (count == 0) return;  // no motor list loaded: nothing to check or search
    controls_.SelectListEntry(ids::kSelectedMotor, count - 1);
  }
  const std::string choice = controls_.Text(ids::kSelectedMotor);
  if (choice == kAnyMotor) {
    FamilySearch(safetyFactor);
  } else {
    SingleMotorCheck(choice, safetyFactor);
  }
}

void SizingPage::SingleMotorCheck(const std::string& name, double safetyFactor) {
  const MotorRecord motor = ReadMotor(name);
  double safetyRms = 0.0;
  double safetyPeak = 0.0;
  RunProfileCalculation(motor.movingLoad, safetyFactor, safetyRms, safetyPeak);
  if (safetyRms == 0.0) return;
  ShowApplicationValues(motor, safetyRms, safetyPeak);

  // The ratings are the texts the motor fields show now, which may be another motor's.
  const double continuous = ReadEntry(ids::kContinuousRating);
  const double peak = ReadEntry(ids::kPeakRating);
  controls_.ClearList(ids::kSuitableMotors);
  if (continuous >= safetyRms && peak >= safetyPeak) {
    controls_.AddListEntry(ids::kSuitableMotors, name);
    controls_.SelectListEntry(ids::kSuitableMotors, 0);
    return;
  }
  controls_.ShowMessage(messages_[MessageSlot::SelectedMotorNotSuitable]);
}

void SizingPage::FamilySearch(double safetyFactor) {
  if (controls_.ListSelection(ids::kMotorFamily) < 0) return;
  const std::string family = controls_.Text(ids::kMotorFamily);
  if (family.empty()) return;
  std::vector<std::string> motors;
  if (!ReadList(family, motors)) return;

  controls_.ClearList(ids::kSuitableMotors);
  for (const std::string& name : motors) {
    const MotorRecord motor = ReadMotor(name);
    double safetyRms = 0.0;
    double safetyPeak = 0.0;
    RunProfileCalculation(motor.movingLoad, safetyFactor, safetyRms, safetyPeak);
    if (safetyRms == 0.0) return;  // the calculation has shown why; what was found stays listed
    if (motor.continuousRating >= safetyRms && motor.peakRating >= safetyPeak) {
      controls_.AddListEntry(ids::kSuitableMotors, name);
    }
  }

  if (controls_.ListCount(ids::kSuitableMotors) > 0) {
    controls_.SelectListEntry(ids::kSuitableMotors, 0);
    OnSelchangeSuitableMotor();
    return;
  }
  ClearApplicationValues();
  OnSelchangeSelectedMotor();
  controls_.ShowMessage(messages_[MessageSlot::NoSuitableMotors]);
}

}  // namespace zolt
