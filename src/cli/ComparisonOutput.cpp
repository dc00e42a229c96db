/*
 * Renders the rows of a motor comparison in two forms: a JSON array built by hand and a text table
 * with aligned columns. Both read each cell through ComparisonCellNumber or ComparisonCellText.
 * The JSON array writes the numbers in kNumberKeys order and writes null where a cell has no
 * number. The table takes every ComparisonColumn in enum order and aligns all but the four text
 * columns on the right.
 */
#include "cli/ComparisonOutput.h"

#include <array>
#include <string_view>

#include "app/ComparisonTexts.h"
#include "cli/JsonLine.h"
#include "cli/TerminalSafe.h"
#include "cli/TextColumns.h"
#include "pages/ComparisonCells.h"

namespace zolt::cli {
namespace {

// Pairs a JSON key with the comparison column its number is read from.
struct NumberKey {
  std::string_view key;
  ComparisonColumn column;
};

// The numbers of a candidate, in the order of its keys.
constexpr std::array<NumberKey, 9> kNumberKeys = {{
    {"rms_use", ComparisonColumn::RmsUse},
    {"peak_use", ComparisonColumn::PeakUse},
    {"bus_voltage", ComparisonColumn::BusVoltage},
    {"voltage_use", ComparisonColumn::VoltageUse},
    {"winding_temperature", ComparisonColumn::WindingTemperature},
    {"regen_energy", ComparisonColumn::RegenEnergy},
    {"moving_mass", ComparisonColumn::MovingMass},
    {"continuous_current", ComparisonColumn::ContinuousCurrent},
    {"peak_current", ComparisonColumn::PeakCurrent},
}};

// Motor, Family, Verdict and Failed hold text and are aligned on the left; every other column
// counts as numeric.
bool IsNumeric(ComparisonColumn column) {
  return column != ComparisonColumn::Motor && column != ComparisonColumn::Family &&
         column != ComparisonColumn::Verdict && column != ComparisonColumn::Failed;
}

}  // namespace

std::string CandidatesJson(const std::vector<ComparisonRow>& rows) {
  std::string out = "[";
  for (const ComparisonRow& row : rows) {
    // A size above 1 means an object already follows the "[", so only the objects after the first
    // get a separator.
    if (out.size() > 1) out += ", ";
    out += "{\"motor\": ";
    AppendJsonString(out, row.motor);
    out += ", \"family\": ";
    AppendJsonString(out, row.family);
    out += row.suitable ? ", \"suitable\": true" : ", \"suitable\": false";
    for (const NumberKey& number : kNumberKeys) {
      out += ", \"";
      out += number.key;
      out += "\": ";
      const std::optional<double> value = ComparisonCellNumber(row, number.column);
      if (value) {
        AppendJsonNumber(out, *value);
      } else {
        out += "null";
      }
    }
    out += ", \"failed\": [";
    for (std::size_t i = 0; i < row.failed.size(); ++i) {
      if (i > 0) out += ", ";
      // A row with two failed checks gives "failed": ["x", "y"], each key taken from
      // FailedCheckKey; with none it gives [].
      AppendJsonString(out, FailedCheckKey(row.failed[i]));
    }
    out += "]}";
  }
  return out + "]";
}

std::string ComparisonTable(const std::vector<ComparisonRow>& rows, InterfaceLanguage language,
                            MotorKind kind) {
  std::vector<std::vector<std::string>> lines;
  std::vector<bool> right(kComparisonColumnCount);
  // The headings are the first line, so AlignedRows sizes the columns for them too; the reference
  // is used only before more lines are added, since a later emplace_back may move it.
  std::vector<std::string>& headings = lines.emplace_back();
  for (int c = 0; c < kComparisonColumnCount; ++c) {
    const auto column = static_cast<ComparisonColumn>(c);
    // The Rotary flag chooses the rotary headings of the columns; any other kind gets the linear
    // ones.
    headings.push_back(ComparisonHeading(column, language, kind == MotorKind::Rotary));
    right[static_cast<std::size_t>(c)] = IsNumeric(column);
  }
  for (const ComparisonRow& row : rows) {
    std::vector<std::string>& line = lines.emplace_back();
    for (int c = 0; c < kComparisonColumnCount; ++c) {
      // Names come from the catalogue.
      line.push_back(
          TerminalSafe(ComparisonCellText(row, static_cast<ComparisonColumn>(c), language)));
    }
  }
  return AlignedRows(lines, "", right);
}

}  // namespace zolt::cli
