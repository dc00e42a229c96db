#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/ComparisonTexts.h"
#include "database/MotorKind.h"
#include "profile/ApplicationValues.h"
#include "profile/MotionCycle.h"
#include "profile/ProfileCurves.h"

namespace zolt {

// What Figure 3 needs of a row beyond its numbers: the limit curve is drawn through the voltage
// check's own F_max(v), with the motor constants and the Bus Voltage of the press, and the trace
// from the very cycle the row's values were computed from.
struct ForceVelocityBasis {
  MotorKind kind = MotorKind::Linear;
  MotorConstants constants;
  double peakCurrentRating = 0.0;  // Arms, from the motor file; caps the limit curve
  double busVoltage = 0.0;         // the entered Bus Voltage, V; 0: the check was off
  double safetyFactor = 1.0;
  double velocityToShown = 1.0;  // the cycle's velocity unit to the page's (rad to deg: rotary)
  MotionCycle cycle;             // the application's cycle with this motor's moving mass, before SF
};

// One motor as one press of "Calculate Motor" (or "Search All Families") evaluated it. Every
// number is taken from the values the page computes for its fields and checks, never
// recomputed. Units are the page's: N or N-m, V, %, °C, J per cycle, kg or kg-m², Arms.
// A value is empty when it was not computed (voltage use without a Bus Voltage, winding
// temperature without an Ambient Temperature or a motor file without Thermal_Resistance). A
// computed value may still be infinite or not a number (a rating of 0, a thermal runaway):
// JSON writes those as null, the table and the CSV as the page's "%.3f" text would.
struct ComparisonRow {
  std::string motor;   // the name as the motor list writes it
  std::string family;  // the family whose list named it
  bool suitable = false;
  // Its position in "Suitable Motor(s)" after the press; -1 when not suitable. Pass it to
  // SizingPage::OnChooseSuitableMotor to choose the row on the page.
  int suitableIndex = -1;
  // The position of the evaluation within the press (0, 1, ...): the catalogue order.
  std::size_t evaluated = 0;

  std::optional<double> rmsUse;              // 100 · safety RMS / continuous rating, %
  std::optional<double> peakUse;             // 100 · safety peak / peak rating, %
  std::optional<double> busVoltage;          // the required DC bus voltage, V
  std::optional<double> voltageUse;          // 100 · required / entered Bus Voltage, %
  std::optional<double> windingTemperature;  // °C, periodic steady state
  std::optional<double> regenEnergy;         // J per cycle returned to the bus
  std::optional<double> movingMass;          // the motor's Coil_Weight kg or Inertia kg-m²
  std::optional<double> continuousCurrent;   // Arms the application needs
  std::optional<double> peakCurrent;         // Arms the application needs

  // The checks that failed, in FailedCheck order; empty exactly when suitable.
  std::vector<FailedCheck> failed;

  // The ratings the verdict compared with (N or N-m). A single motor check compares with the
  // rating fields as they show, which is what the page has always done.
  double continuousRating = 0.0;
  double peakRating = 0.0;
  ForceVelocityBasis figure;
};

// The default order of the comparison: suitable motors first, the closest fit (the highest RMS
// use) first among them, a row without an RMS use (or with one not a number) after those with
// one; then the motors that are not suitable, in the order they were evaluated.
bool PrecedesByDefault(const ComparisonRow& a, const ComparisonRow& b);
// A stable sort by PrecedesByDefault.
void SortByDefault(std::vector<ComparisonRow>& rows);

// "Figure 3: Force Vs Velocity" for one row, in the page's units (velocity m/s, or deg/s on the
// rotary page; force N or N-m).
struct ForceVelocityFigure {
  double continuousRating = 0.0;  // horizontal line
  double peakRating = 0.0;        // horizontal line
  // (|v(t)|, |SF·F(t)|) over one cycle in time order, sampled densely enough to be joined by
  // straight lines.
  std::vector<CurvePoint> trace;
  // F_max(v) from v = 0 to xMax; empty when no Bus Voltage was entered.
  std::vector<CurvePoint> limit;
  // Ranges that hold the trace, the ratings and the limit curve, from 0.
  double xMax = 1.0;
  double yMax = 1.0;
};

ForceVelocityFigure ForceVelocityOf(const ComparisonRow& row);

}  // namespace zolt
