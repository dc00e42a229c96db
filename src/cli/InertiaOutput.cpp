#include "cli/InertiaOutput.h"

#include "cli/JsonWriter.h"
#include "cli/TextColumns.h"
#include "inertia/InertiaCalculator.h"

namespace zolt::cli {

std::string InertiaJson(const InertiaOutcome& outcome) {
  JsonWriter json;
  json.BeginObject();
  json.Key("messages");
  json.BeginArray();
  for (const std::string& message : outcome.messages) json.String(message);
  json.EndArray();
  json.Key("result");
  json.String(outcome.resultText);
  json.Key("inertia");
  json.Number(outcome.inertia);
  json.Key("density");
  json.String(outcome.densityText);
  json.Key("mass");
  if (outcome.mass)
    json.Number(*outcome.mass);
  else
    json.Null();
  json.EndObject();
  return json.Text() + "\n";
}

std::string InertiaReport(const InertiaOutcome& outcome) {
  std::string out;
  for (const std::string& message : outcome.messages) out += "! " + message + "\n";
  if (!outcome.messages.empty()) out += "\n";
  out += std::string(kCalculatorTitle) + "\n";
  std::vector<std::vector<std::string>> rows{{outcome.shapeLabel, outcome.shapeText}};
  for (const ShapeRowShown& row : outcome.rows) rows.push_back({row.label, row.text, row.unit});
  rows.push_back({outcome.resultLabel, outcome.resultText, outcome.resultUnit});
  return out + AlignedRows(rows, "  ");
}

}  // namespace zolt::cli
