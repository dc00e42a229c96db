#include "cli/ComparisonOutput.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/ComparisonTexts.h"
#include "cli/TerminalSafe.h"
#include "cli/TextColumns.h"
#include "pages/ComparisonCells.h"

namespace zolt::cli {
namespace {

using Json = nlohmann::ordered_json;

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

bool IsNumeric(ComparisonColumn column) {
  return column != ComparisonColumn::Motor && column != ComparisonColumn::Family &&
         column != ComparisonColumn::Verdict && column != ComparisonColumn::Failed;
}

}  // namespace

Json CandidatesJson(const std::vector<ComparisonRow>& rows) {
  Json candidates = Json::array();
  for (const ComparisonRow& row : rows) {
    Json candidate = Json::object();
    candidate["motor"] = row.motor;
    candidate["family"] = row.family;
    candidate["suitable"] = row.suitable;
    for (const NumberKey& number : kNumberKeys) {
      const std::optional<double> value = ComparisonCellNumber(row, number.column);
      candidate[std::string(number.key)] = value ? Json(*value) : Json(nullptr);
    }
    Json failed = Json::array();
    for (const FailedCheck check : row.failed) failed.push_back(FailedCheckKey(check));
    candidate["failed"] = std::move(failed);
    candidates.push_back(std::move(candidate));
  }
  return candidates;
}

std::string ComparisonTable(const std::vector<ComparisonRow>& rows, InterfaceLanguage language,
                            MotorKind kind) {
  std::vector<std::vector<std::string>> lines;
  std::vector<bool> right(kComparisonColumnCount);
  std::vector<std::string>& headings = lines.emplace_back();
  for (int c = 0; c < kComparisonColumnCount; ++c) {
    const auto column = static_cast<ComparisonColumn>(c);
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
