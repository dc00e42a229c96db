#pragma once

#include <optional>
#include <string>

#include "app/ComparisonTexts.h"
#include "app/InterfaceLanguage.h"
#include "pages/ComparisonRow.h"

namespace zolt {

// The text of one cell of the comparison table, as the window, the command line's table and the
// CSV show it: names as they are, the verdict and the failed checks (joined by ", ") in the
// language, numbers with the page's "%.3f" (FormatFixed3, "." whatever the locale), "" for a
// value not computed.
std::string ComparisonCellText(const ComparisonRow& row, ComparisonColumn column,
                               InterfaceLanguage language);

// The number of a numeric column, for sorting; empty for the text columns (Motor, Family,
// Verdict, Failed) and for a value not computed.
std::optional<double> ComparisonCellNumber(const ComparisonRow& row, ComparisonColumn column);

}  // namespace zolt
