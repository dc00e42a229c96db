#pragma once

#include <span>

#include "app/InterfaceLanguage.h"

namespace zolt {

// The texts of the sizing report that no control of the page carries: its title, the headings
// of its sections and the model's assumptions. Everything else in the report is the page's own
// label texts, so the two always say the same.
enum class ReportText {
  Title,
  Date,
  Program,
  Inputs,
  SolvedProfile,
  ChosenMotor,
  NoMotorChosen,
  Checks,
  Comparison,
  NoComparison,
  Assumptions,
  Yes,
  Pass,
  Fail,
  NotCalculated,
  PageNumber,  // "%1" stands for the number
  ListSeparator,
  PdfFilter,
  PngFilter,
  SvgFilter,
  ReportFileName,
  PlotsFileName,
};

const char* ReportTextOf(ReportText text, InterfaceLanguage language);

// What the model takes for granted, one sentence each, in the order the report lists them.
std::span<const char* const> ReportAssumptions(InterfaceLanguage language);

}  // namespace zolt
