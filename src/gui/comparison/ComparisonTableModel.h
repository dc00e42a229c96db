#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "pages/ComparisonRow.h"

namespace zolt {

// The comparison rows of one page as a Qt table: one row per motor, the columns of
// ComparisonColumn, every cell's text as the core writes it. The rows belong to the page's
// ComparisonFollower; the model only points at them and is reset whenever they are replaced.
class ComparisonTableModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Shows `rows` (nullptr: none) of a linear or rotary page. Call again after the rows changed.
  void ShowRows(const std::vector<ComparisonRow>* rows, bool rotary);
  void SetLanguage(InterfaceLanguage language);

  const ComparisonRow& Row(int row) const { return (*rows_)[static_cast<std::size_t>(row)]; }
  bool Rotary() const { return rotary_; }
  InterfaceLanguage Language() const { return language_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const std::vector<ComparisonRow>* rows_ = nullptr;
  bool rotary_ = false;
  InterfaceLanguage language_ = InterfaceLanguage::English;
};

}  // namespace zolt
