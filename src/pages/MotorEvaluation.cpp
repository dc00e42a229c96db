/*
 * Builds one comparison row from a motor's evaluation. The uses and values are copied or derived
 * first; then four checks are tested, each failure appended to failed, and suitable holds only
 * when none failed.
 */
#include "pages/MotorEvaluation.h"

namespace zolt {

ComparisonRow MakeComparisonRow(std::string name, std::string family, const MotorRecord& motor,
                                double continuousRating, double peakRating,
                                const MotorEvaluation& evaluation, ForceVelocityBasis figure) {
  const ApplicationValues& values = evaluation.application;
  ComparisonRow row;
  row.motor = std::move(name);
  row.family = std::move(family);
  // Example: a safety RMS of 80 N against a 100 N rating gives 80%. A rating of 0 gives an
  // infinite or NaN use, and the row keeps that value as it is.
  row.rmsUse = 100.0 * values.safetyRms / continuousRating;
  row.peakUse = 100.0 * values.safetyPeak / peakRating;
  row.busVoltage = values.busVoltage;
  row.voltageUse = evaluation.checks.voltageUse;
  row.windingTemperature = evaluation.checks.windingTemperature;
  row.regenEnergy = evaluation.regeneration.energy;
  row.movingMass = motor.movingLoad;
  row.continuousCurrent = values.continuousCurrent;
  row.peakCurrent = values.peakCurrent;

  // Written as the page compares, so that a rating or value that is not a number fails.
  if (!(continuousRating >= values.safetyRms)) row.failed.push_back(FailedCheck::Continuous);
  // Checks are appended in the order Continuous, Peak, Voltage, Thermal, so failed lists them in
  // that fixed order.
  if (!(peakRating >= values.safetyPeak)) row.failed.push_back(FailedCheck::Peak);
  if (!evaluation.checks.voltagePasses) row.failed.push_back(FailedCheck::Voltage);
  if (!evaluation.checks.thermalPasses) row.failed.push_back(FailedCheck::Thermal);
  row.suitable = row.failed.empty();

  row.continuousRating = continuousRating;
  row.peakRating = peakRating;
  row.figure = std::move(figure);
  return row;
}

}  // namespace zolt
