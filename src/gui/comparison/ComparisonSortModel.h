#pragma once

#include <QSortFilterProxyModel>

namespace zolt {

class ComparisonTableModel;

// Sorts the comparison table by a column the way an engineer reads it: numbers as numbers,
// names as text, blanks (values not computed) after every value in either direction. The
// verdict sorts in the default order (suitable first, closest fit first), so sorting by it
// ascending gives the order a search starts with back. Unsorted, rows keep the model's order.
class ComparisonSortModel final : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit ComparisonSortModel(ComparisonTableModel& table, QObject* parent = nullptr);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  ComparisonTableModel& table_;
};

}  // namespace zolt
