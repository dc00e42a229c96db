#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/CommandLine.h"

namespace zolt::cli {

// One row of the shape page as shown: label, text, unit; a radio row has its mark in `text`.
struct ShapeRowShown {
  std::string label;
  std::string text;
  std::string unit;
};

struct InertiaOutcome {
  std::vector<std::string> messages;
  std::string shapeLabel, shapeText;
  std::vector<ShapeRowShown> rows;  // the page's column, top to bottom
  std::string resultLabel, resultText, resultUnit;
  double inertia = 0.0;        // what the calculator took, full precision; 0 after a refusal
  std::optional<double> mass;  // the mass the inertia was computed with; none after a refusal
  std::string densityText;
};

// Fills the shape page of the inertia calculator as a user would (density radio, typed fields,
// material choice, density) and presses "Calculate". Typing into a field the page has disabled,
// or into one the shape does not have, is a usage error that says why.
std::variant<InertiaOutcome, UsageError> RunInertiaCommand(const InertiaCommand& command);

}  // namespace zolt::cli
