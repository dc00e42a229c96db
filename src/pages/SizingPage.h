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

  void ClearApplicationValues();

  double ReadEntry(ControlId field) const;
  double SelectedSafetyFactor() const;

 private:
  void SingleMotorCheck(const std::string& name, double safetyFactor);
  void FamilySearch(double safetyFactor);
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
  // Writes the application fields and returns the outcome of the active checks.
  MotorCheckResults ShowApplicationValues(const MotorRecord& motor, double safetyRms,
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
  // Whether the suitable list or an application field holds a result of "Calculate Motor".
  bool ShowsMotorResults() const;
  void ShowEntryWarning(ControlId entry);

  const PageLayout& layout_;
  PageControls& controls_;
  const MessageTable& messages_;
  std::string databaseFolder_;
};

}  // namespace zolt
