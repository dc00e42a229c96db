#include "gui/comparison/ComparisonSortModel.h"

#include <cmath>
#include <optional>

#include "gui/comparison/ComparisonTableModel.h"
#include "pages/ComparisonCells.h"

namespace zolt {
namespace {

// NaN counts as a blank: it has no place among the numbers.
std::optional<double> Sortable(std::optional<double> value) {
  if (value && std::isnan(*value)) return std::nullopt;
  return value;
}

}  // namespace

ComparisonSortModel::ComparisonSortModel(ComparisonTableModel& table, QObject* parent)
    : QSortFilterProxyModel(parent), table_(table) {
  setSourceModel(&table);
}

bool ComparisonSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const ComparisonRow& a = table_.Row(left.row());
  const ComparisonRow& b = table_.Row(right.row());
  const auto column = static_cast<ComparisonColumn>(left.column());
  switch (column) {
    case ComparisonColumn::Motor: return a.motor < b.motor;
    case ComparisonColumn::Family: return a.family < b.family;
    case ComparisonColumn::Verdict: return PrecedesByDefault(a, b);
    case ComparisonColumn::Failed: return a.failed < b.failed;
    default: break;
  }
  const std::optional<double> x = Sortable(ComparisonCellNumber(a, column));
  const std::optional<double> y = Sortable(ComparisonCellNumber(b, column));
  // The view turns the comparison round for a descending sort; a blank stays last either way.
  if (!x || !y) return x.has_value() == (sortOrder() == Qt::AscendingOrder) && x != y;
  return *x < *y;
}

}  // namespace zolt
