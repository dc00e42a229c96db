/*
 * Sizes table columns by comparing two totals. Each column has a wanted width, its widest cell
 * plus padding, and a narrowest width, its widest space-separated word plus padding; both are
 * floored at `least`. The three branches below pick how the available width is shared.
 */
#include "gui/report/TableColumns.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

#include "plot/ToQString.h"

namespace zolt {

std::vector<double> TableColumnWidths(const std::vector<std::vector<std::string>>& rows,
                                      const QFontMetricsF& header, const QFontMetricsF& body,
                                      double padding, double least, double width) {
  // The column count comes from the heading row, so extra cells in later rows are ignored; with no
  // rows there are no columns.
  const std::size_t count = rows.empty() ? 0 : rows.front().size();
  std::vector<double> narrowest(count, least);
  std::vector<double> wanted(count, least);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const QFontMetricsF& metrics = r == 0 ? header : body;
    for (std::size_t c = 0; c < count && c < rows[r].size(); ++c) {
      const QString cell = ToQString(rows[r][c]);
      wanted[c] = std::max(wanted[c], metrics.horizontalAdvance(cell) + padding);
      for (const QString& word : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        narrowest[c] = std::max(narrowest[c], metrics.horizontalAdvance(word) + padding);
      }
    }
  }
  const double narrowestTotal = std::accumulate(narrowest.begin(), narrowest.end(), 0.0);
  const double wantedTotal = std::accumulate(wanted.begin(), wanted.end(), 0.0);
  std::vector<double> widths(count);
  for (std::size_t c = 0; c < count; ++c) {
    // Wanted 30 and 50 in width 100 scale up to 37.5 and 62.5. Narrowest 20, 20 and wanted 40, 80
    // in width 100 share the spare 60 over a lack of 80, giving 35 and 65.
    if (wantedTotal <= width) {
      widths[c] = wanted[c] * width / wantedTotal;
    } else if (narrowestTotal >= width) {
      widths[c] = narrowest[c] * width / narrowestTotal;
    } else {
      widths[c] = narrowest[c] + (wanted[c] - narrowest[c]) * (width - narrowestTotal) /
                                     (wantedTotal - narrowestTotal);
    }
  }
  return widths;
}

}  // namespace zolt
