#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/InterfaceLanguage.h"
#include "pages/ComparisonRow.h"

namespace zolt {

// The comparison table as CSV (RFC 4180, UTF-8): the headings, then the given rows in the order
// given, every cell as the table shows it (ComparisonCellText: numbers with "." whatever the
// locale, blank where not computed). Every line ends in CR LF.
std::string ComparisonCsv(std::span<const ComparisonRow* const> rows, InterfaceLanguage language,
                          bool rotary);

// One field: as it is, or in double quotes with its quotes doubled when it holds a comma, a
// double quote or a line break.
std::string CsvField(std::string_view text);

}  // namespace zolt
