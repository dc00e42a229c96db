#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/MessageTable.h"
#include "check/MotorChecks.h"
#include "controls/PageControls.h"
#include "database/CatalogueFolder.h"
#include "database/MotorKind.h"
#include "database/MotorRecord.h"
#include "pages/ComparisonObserver.h"
#include "pages/MotorEvaluation.h"
#include "pages/PageLayout.h"
#include "profile/AxisMotion.h"
#include "profile/MotionCycle.h"
#include "profile/MoveProfile.h"

namespace zolt {

// The behaviour of one sizing page, linear or rotary, driven through its controls. It keeps no
// numeric state: every entry is read from its field when a handler runs, every result exists
// only as field texts and plots. Handlers are named after the events that run them.
class SizingPage {
 public:
  // The selected motor list's entry that stands for the whole family.
  static constexpr std::string_view kAnyMotor = "--Any--";

  SizingPage(MotorKind kind, PageControls& controls, const MessageTable& messages,
             std::string databaseFolder);

  MotorKind Kind() const { return layout_.kind; }
  const PageLayout& Layout() const { return layout_; }
  PageControls& Controls() { return controls_; }

  // Initial options, the safety-factor list, and the family list with its first motor list.
  void OnInitDialog();
  // Back to the state OnInitDialog leaves a new page in: every entry, result, list, plot and
  // mark as it was when the page opened, the lists read afresh from the catalogue.
  void ResetToStart();

  // Option rules; each runs after the click has changed the mark.
  void OnTrapezoidalClicked();
  void OnTriangularClicked();
  void OnPreferenceClicked(ControlId box);
  void OnSelchangeSafetyFactor();
  // The user changed the text of an entry (or the calculator wrote the rotary payload): the
  // results are out of date, and a text that is not a plain number is flagged with what it
  // reads as.
  void OnEntryChanged(ControlId entry);
  // The "Return Move" box: a new cycle, so every result is out of date.
  void OnReturnMoveClicked();
  // The same for Bus Voltage and Ambient Temperature, which only the motor results read.
  void OnCheckEntryChanged(ControlId entry);
  // After a language switch: every entry's warning in the language now shown.
  void RefreshEntryWarnings();

  void OnCalculateProfile();
  // The one page-level calculation. On success writes every result field, redraws both plots
  // and stores the safety RMS and peak loads; on failure shows one message and changes nothing,
  // the outputs included. extraLoad is a mass (kg) or inertia (kg-m^2) added to the payload.
  // When asked, cycle receives the motion with that load (profile in radians on the rotary
  // page), for the motor checks.
  void RunProfileCalculation(double extraLoad, double safetyFactor, double& safetyRms,
                             double& safetyPeak, MotionCycle* cycle = nullptr);

  void OnSelchangeMotorFamily();
  void OnSelchangeSelectedMotor();
  void OnSelchangeSuitableMotor();
  void OnCalculateMotor();

  // The comparison: observer (or nullptr) is told every press and every motor evaluated (see
  // ComparisonObserver). Without one the page does exactly what it did before.
  void SetComparisonObserver(ComparisonObserver* observer) { observer_ = observer; }
  // Searches every family of the "Motor Family" list, in list order, as "Calculate Motor"
  // searches one (whatever "Selected Motor" holds). "Suitable Motor(s)" then lists each
  // suitable motor as "<motor> [<family>]", so that a motor name two families list appears
  // once per family; choosing an entry shows the motor its family list named. A family whose
  // list is missing is passed over; one refused for its size says so and is passed over.
  void OnSearchAllFamilies();
  // Chooses entry `index` of "Suitable Motor(s)" as a user's choice there does (a row's
  // suitableIndex); an index outside the list changes nothing.
  void OnChooseSuitableMotor(int index);

  void ClearApplicationValues();

  double ReadEntry(ControlId field) const;
  double SelectedSafetyFactor() const;

 private:
  void SingleMotorCheck(const std::string& name, double safetyFactor);
  void FamilySearch(double safetyFactor);
  void SearchAllFamilies(double safetyFactor);
  // Evaluates each motor of one family list and lists those that fit, named with their family
  // when nameFamily; false when a refused calculation stopped it (its message is shown).
  bool SearchMotors(const CatalogueFolder& catalogue, const std::string& family,
                    const std::vector<std::string>& motors, double safetyFactor,
                    const CheckConditions& conditions, bool nameFamily);
  // Hands the observer the row of one evaluated motor; suitableIndex: its entry in
  // "Suitable Motor(s)", -1 when it has none.
  void ReportEvaluation(const std::string& name, const std::string& family,
                        const MotorRecord& motor, double continuousRating, double peakRating,
                        const MotorEvaluation& evaluation, MotionCycle cycle, double safetyFactor,
                        const CheckConditions& conditions, int suitableIndex);
  // After a search: the first suitable motor chosen, or the message that none fits.
  void ShowSearchOutcome();
  // "Suitable Motor(s)": emptied, and one entry added; the motor file an entry names.
  void ClearSuitableMotors();
  void AddSuitableMotor(const std::string& name, const std::string& family, bool nameFamily);
  std::string SuitableMotorName(int index) const;
  // The observer's begin and end of a press; EndPress may come early (before the closing
  // message) and then does nothing at the end.
  void BeginPress(bool allFamilies);
  void EndPress();
  // Appends the entries of the list file `name`.dat; false when it cannot be read.
  bool ReadList(std::string_view name, std::vector<std::string>& entries);
  MotorRecord ReadMotor(const std::string& name) const;
  MotorRecord ReadMotor(const CatalogueFolder& catalogue, const std::string& name) const;
  void ShowMotorValues(const MotorRecord& motor);
  // The Bus Voltage and Ambient Temperature entries; a blank ambient switches its check off.
  CheckConditions ReadCheckConditions() const;
  // Reads the velocity from the Calculated field, as the page shows it.
  ApplicationValues ComputeApplicationValues(const MotorRecord& motor, double safetyRms,
                                             double safetyPeak) const;
  // The application values, the active checks and the regeneration of one motor.
  MotorEvaluation EvaluateMotor(const MotorRecord& motor, double safetyRms, double safetyPeak,
                                const MotionCycle& cycle, double safetyFactor,
                                const CheckConditions& conditions) const;
  // Writes the application fields from the motor's evaluation, which it returns.
  MotorEvaluation ShowApplicationValues(const MotorRecord& motor, double safetyRms,
                                        double safetyPeak, const MotionCycle& cycle,
                                        double safetyFactor);
  // The active checks alone, for a family search.
  bool PassesChecks(const MotorRecord& motor, double safetyRms, double safetyPeak,
                    const MotionCycle& cycle, double safetyFactor,
                    const CheckConditions& conditions) const;
  void WriteOptionalResult(ControlId field, const std::optional<double>& value);
  // The plain move as it has always been drawn; any other motion from its cycle.
  void PlotMotionProfile(const MoveProfile& profile, double v, double M, double Ff, double Fo,
                         double safetyFactor, double Ps);
  void PlotMotionCycle(const MotionCycle& cycle, double safetyFactor,
                       const std::function<double(double)>& toShown);
  // Peak acceleration and jerk, blank without an S-curve.
  void WriteSCurveResults(const MoveProfile& profile, const AxisMotion& motion,
                          const std::function<double(double)>& toShown);
  void WriteResult(ControlId field, double value);
  // What "Calculate Profile" writes and what "Calculate Motor" writes, each with its hint.
  void MarkProfileStale(bool stale);
  void MarkMotorStale(bool stale);
  // Whether a result field holds a result of a calculation.
  bool ShowsProfileResults() const;
  // Whether the suitable list or an application field holds a result of "Calculate Motor".
  bool ShowsMotorResults() const;
  void ShowEntryWarning(ControlId entry);

  const PageLayout& layout_;
  PageControls& controls_;
  const MessageTable& messages_;
  std::string databaseFolder_;
  ComparisonObserver* observer_ = nullptr;
  bool pressOpen_ = false;
  std::size_t evaluatedInPress_ = 0;
  // After "Search All Families" an entry of "Suitable Motor(s)" reads "<motor> [<family>]":
  // the motor names of the entries, in list order. Empty whenever the entries are the names.
  std::vector<std::string> suitableNames_;
};

}  // namespace zolt
