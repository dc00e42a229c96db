/*
 * Turns an InertiaOutcome into the inertia subcommand's two outputs. One is a single JSON line
 * built through JsonLine. The other is a text report: the page's messages first, each marked with
 * "!", then the calculator's title and the shape, field and result rows aligned in columns.
 */
#include "cli/InertiaOutput.h"

#include <nlohmann/json.hpp>

#include "cli/JsonLine.h"
#include "cli/TextColumns.h"
#include "inertia/InertiaCalculator.h"

namespace zolt::cli {

std::string InertiaJson(const InertiaOutcome& outcome) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["messages"] = outcome.messages;
  json["result"] = outcome.resultText;
  json["inertia"] = outcome.inertia;
  json["density"] = outcome.densityText;
  // A refusal leaves mass empty, so the key is written as null rather than dropped, and the object
  // keeps the same five keys.
  json["mass"] =
      outcome.mass ? nlohmann::ordered_json(*outcome.mass) : nlohmann::ordered_json(nullptr);
  return JsonLine(json);
}

std::string InertiaReport(const InertiaOutcome& outcome) {
  std::string out;
  for (const std::string& message : outcome.messages) out += "! " + message + "\n";
  // A blank line separates the messages from the page, and appears only when there is at least one
  // message.
  if (!outcome.messages.empty()) out += "\n";
  out += std::string(kCalculatorTitle) + "\n";
  std::vector<std::vector<std::string>> rows{{outcome.shapeLabel, outcome.shapeText}};
  for (const ShapeRowShown& row : outcome.rows) rows.push_back({row.label, row.text, row.unit});
  rows.push_back({outcome.resultLabel, outcome.resultText, outcome.resultUnit});
  return out + AlignedRows(rows, "  ");
}

}  // namespace zolt::cli
