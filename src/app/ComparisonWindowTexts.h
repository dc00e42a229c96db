#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/InterfaceLanguage.h"

namespace zolt {

// The texts of the "Motor Comparison" window that are not the table's (see ComparisonTexts.h).
enum class ComparisonWindowText {
  Title,      // the window's title
  TableName,  // the table's accessible name
  SearchAllFamilies,
  ExportCsv,
  Close,
  ExportCaption,     // the file dialog's title
  ExportFilter,      // the file dialog's filter
  LegendContinuous,  // Figure 3's lines
  LegendPeak,
  LegendVoltageLimit,
  LegendCycle,
};

std::string_view ComparisonWindowTextIn(ComparisonWindowText text, InterfaceLanguage language);

// What the line above the table says: the page the rows came from and how many of its motors
// the last press evaluated and found suitable; before any press, what to do.
std::string ComparisonSummary(InterfaceLanguage language, bool rotary, bool pressed,
                              std::size_t evaluated, std::size_t suitable);

// "Figure 3: Force Vs Velocity" and its axis titles, in the page's units.
struct ForceVelocityTexts {
  std::string_view caption;
  std::string_view velocityAxis;
  std::string_view loadAxis;
};
ForceVelocityTexts ForceVelocityTextsIn(InterfaceLanguage language, bool rotary);

// The name the exported file is offered under.
inline constexpr std::string_view kComparisonCsvFileName = "motor-comparison.csv";

}  // namespace zolt
