#pragma once

#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "database/MotorKind.h"
#include "pages/ComparisonRow.h"

namespace zolt::cli {

// The comparison of one press, rows in the default order (see SortByDefault).

// The JSON "candidates" as JsonLine would write them: a list of one object per row with
// "motor", "family", "suitable", the nine numbers ("rms_use" ... "peak_current", null when not
// computed) and "failed". Written directly, since a search gives one object per motor.
std::string CandidatesJson(const std::vector<ComparisonRow>& rows);

// The table as the comparison window shows it, headings in the language, one line per row, the
// numeric columns aligned on the right; names terminal-safe. Ends with a line end.
std::string ComparisonTable(const std::vector<ComparisonRow>& rows, InterfaceLanguage language,
                            MotorKind kind);

}  // namespace zolt::cli
