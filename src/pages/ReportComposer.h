#pragma once

#include <span>
#include <string>

#include "app/InterfaceLanguage.h"
#include "controls/PageControls.h"
#include "database/MotorKind.h"
#include "pages/ComparisonRow.h"
#include "pages/ReportDocument.h"

namespace zolt {

// What the report says of itself beside the page: when and by which program it was made.
struct ReportOrigin {
  std::string date;     // as the report shows it, e.g. "2026-12-12 21:05"
  std::string program;  // e.g. "ZoltMotorSizer 2.2"
};

// The report of one sizing page as it shows now, in `language`: its entries and options, the
// solved profile and results, the two plots, the chosen motor with its application values and
// checks, the comparison of the motors the last "Calculate Motor" evaluated (`comparison`, in
// evaluation order; shown in the comparison's default order), and the model's assumptions.
// Every label is the text the page's control shows, with the unit the page shows beside it;
// values are the field texts and the comparison's cells, never computed again. Fields the page
// left blank are left out, and so are the motion and check entries while they are blank.
ReportDocument ComposeReport(const PageControls& page, MotorKind kind, InterfaceLanguage language,
                             const ReportOrigin& origin, std::span<const ComparisonRow> comparison);

// Whether the page shows a solved profile, the least a report or a plot export needs.
bool HasSolvedProfile(const PageControls& page, MotorKind kind);

}  // namespace zolt
