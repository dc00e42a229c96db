#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/MemoryControls.h"
#include "controls/RecordingGraph.h"
#include "database/MotorKind.h"

namespace zolt::cli {

// What a page shows after a command, with its labels in the language applied: the one source of
// both the readable report and the JSON output.
struct FieldShown {
  std::string_view key;
  std::string label;
  std::string text;
  std::string_view unit;
};

struct ConditionShown {
  std::string_view key;
  std::string label;
  std::optional<std::string> entry;  // none where the row has no entry field
  std::string calculated;
  std::string_view unit;
};

struct ListShown {
  std::string label;
  std::vector<std::string> entries;
  int selection = -1;
};

struct PlotShown {
  std::string caption;
  std::string valueAxisTitle;
  bool drawn = false;
  std::array<double, 4> range{};  // xMin, xMax, yMin, yMax
  std::vector<PlotPoint> points;
};

struct PageSnapshot {
  MotorKind kind = MotorKind::Linear;
  std::vector<std::string> messages;

  std::string profileGroup, shapeTrapezoidal, shapeTriangular, returnMoveLabel;
  bool returnMove = false;
  bool trapezoidal = false;
  std::string preferenceGroup;
  std::vector<std::pair<std::string, bool>> preferences;  // label, checked

  std::string conditionsGroup, userEntryHeading, calculatedHeading;
  std::vector<ConditionShown> conditions;
  std::string resultGroup;
  std::vector<FieldShown> results;  // RMS, peak, then the four times

  std::string motorGroup;
  ListShown safetyFactor, family, selectedMotor, suitableMotors;
  std::vector<FieldShown> checkEntries;  // Bus Voltage and Ambient Temperature
  std::vector<FieldShown> motor;         // keys are the catalogue keys
  std::string applicationGroup;
  std::vector<FieldShown> application;  // the fields of the window, then the values it leaves out

  std::string plotGroup;
  PlotShown velocityPlot, loadPlot;
};

PageSnapshot TakeSnapshot(const MemoryControls& controls, MotorKind kind);

}  // namespace zolt::cli
