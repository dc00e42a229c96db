/*
 * Produces comparison table cells from a ComparisonRow. Motor, family, verdict and failed checks
 * come from the row's names or language texts. Every numeric column goes through NumberOf, which
 * both the text and the sort path share. Both paths therefore agree on which row member a column
 * shows.
 */
#include "pages/ComparisonCells.h"

#include "numbers/FormatFixed3.h"

namespace zolt {
namespace {

// Returns a pointer to the row's optional member, or nullptr for the four text columns, so callers
// can tell "not numeric" apart from "not computed".
const std::optional<double>* NumberOf(const ComparisonRow& row, ComparisonColumn column) {
  switch (column) {
    case ComparisonColumn::RmsUse: return &row.rmsUse;
    case ComparisonColumn::PeakUse: return &row.peakUse;
    case ComparisonColumn::BusVoltage: return &row.busVoltage;
    case ComparisonColumn::VoltageUse: return &row.voltageUse;
    case ComparisonColumn::WindingTemperature: return &row.windingTemperature;
    case ComparisonColumn::RegenEnergy: return &row.regenEnergy;
    case ComparisonColumn::MovingMass: return &row.movingMass;
    case ComparisonColumn::ContinuousCurrent: return &row.continuousCurrent;
    case ComparisonColumn::PeakCurrent: return &row.peakCurrent;
    case ComparisonColumn::Motor:
    case ComparisonColumn::Family:
    case ComparisonColumn::Verdict:
    case ComparisonColumn::Failed: break;
  }
  return nullptr;
}

std::string FailedText(const ComparisonRow& row, InterfaceLanguage language) {
  std::string text;
  // For example, two failed checks give "A, B"; a row with none gives "".
  for (const FailedCheck check : row.failed) {
    if (!text.empty()) text += ", ";
    text += FailedCheckText(check, language);
  }
  return text;
}

}  // namespace

std::string ComparisonCellText(const ComparisonRow& row, ComparisonColumn column,
                               InterfaceLanguage language) {
  switch (column) {
    case ComparisonColumn::Motor: return row.motor;
    case ComparisonColumn::Family: return row.family;
    case ComparisonColumn::Verdict: return std::string(VerdictText(row.suitable, language));
    case ComparisonColumn::Failed: return FailedText(row, language);
    // Numeric columns leave the switch and are formatted below.
    default: break;
  }
  const std::optional<double>* number = NumberOf(row, column);
  // Both a text column reaching here and an empty optional give "", so an uncomputed value shows
  // as a blank cell.
  return number != nullptr && number->has_value() ? FormatFixed3(**number) : std::string();
}

std::optional<double> ComparisonCellNumber(const ComparisonRow& row, ComparisonColumn column) {
  const std::optional<double>* number = NumberOf(row, column);
  // nullopt covers text columns and uncomputed values alike, so a sort sees both as missing
  // numbers.
  return number != nullptr ? *number : std::nullopt;
}

}  // namespace zolt
