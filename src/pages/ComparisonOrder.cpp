#include <algorithm>
#include <cmath>

#include "pages/ComparisonRow.h"

namespace zolt {
namespace {

// The RMS use that ranks a suitable row; none when not computed or not a number.
std::optional<double> FitKey(const ComparisonRow& row) {
  if (!row.rmsUse || std::isnan(*row.rmsUse)) return std::nullopt;
  return row.rmsUse;
}

}  // namespace

bool PrecedesByDefault(const ComparisonRow& a, const ComparisonRow& b) {
  if (a.suitable != b.suitable) return a.suitable;
  if (a.suitable) {
    const std::optional<double> fitA = FitKey(a);
    const std::optional<double> fitB = FitKey(b);
    if (fitA.has_value() != fitB.has_value()) return fitA.has_value();
    if (fitA && *fitA != *fitB) return *fitA > *fitB;
  }
  // Ties, and every row that is not suitable: the order of evaluation, which is a total order,
  // so that any sort (a view's proxy too) gives the same table.
  return a.evaluated < b.evaluated;
}

void SortByDefault(std::vector<ComparisonRow>& rows) {
  // Rows are large: the order is found on their positions, then each row moves once.
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
    return PrecedesByDefault(rows[a], rows[b]);
  });
  std::vector<ComparisonRow> sorted;
  sorted.reserve(rows.size());
  for (const std::size_t i : order) sorted.push_back(std::move(rows[i]));
  rows = std::move(sorted);
}

}  // namespace zolt
