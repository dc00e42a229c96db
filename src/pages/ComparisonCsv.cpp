/*
 * Builds the comparison CSV one line at a time: a heading line, then one line per row, each line
 * made of every column's text run through CsvField and joined by commas.
 */
#include "pages/ComparisonCsv.h"

#include "app/ComparisonTexts.h"
#include "pages/ComparisonCells.h"

namespace zolt {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

template <typename CellOf>
void AppendLine(std::string& csv, CellOf cellOf) {
  // Columns are visited as the ints 0 to kComparisonColumnCount - 1 cast to ComparisonColumn, so
  // each line has exactly that many fields.
  for (int column = 0; column < kComparisonColumnCount; ++column) {
    if (column > 0) csv += ',';
    csv += CsvField(cellOf(static_cast<ComparisonColumn>(column)));
  }
  csv += kLineEnd;
}

}  // namespace

std::string CsvField(std::string_view text) {
  // Example: a field a,b comes out as "a,b", and a field 2"x as "2""x"; text with none of those
  // four characters is copied unchanged.
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted += '"';
}

std::string ComparisonCsv(std::span<const ComparisonRow* const> rows, InterfaceLanguage language,
                          bool rotary) {
  std::string csv;
  AppendLine(csv,
             [&](ComparisonColumn column) { return ComparisonHeading(column, language, rotary); });
  for (const ComparisonRow* row : rows) {
    AppendLine(csv,
               [&](ComparisonColumn column) { return ComparisonCellText(*row, column, language); });
  }
  return csv;
}

}  // namespace zolt
