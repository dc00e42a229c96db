/*
 * Presents a vector of ComparisonRow that it points at but does not own as a read-only Qt table.
 * ShowRows swaps the pointer inside a model reset. data() turns each cell into text, an alignment
 * and, for the verdict, a colour. headerData() writes the headings for the current language and
 * for a linear or rotary page. SetLanguage announces headings and cells as changed so views redraw
 * them.
 */
#include "gui/comparison/ComparisonTableModel.h"

#include <QBrush>
#include <QColor>

#include "app/ComparisonTexts.h"
#include "pages/ComparisonCells.h"
#include "plot/ToQString.h"

namespace zolt {
namespace {

// Every column except the four text columns holds a number; numbers are right-aligned so their
// digits line up.
bool IsNumberColumn(ComparisonColumn column) {
  return column != ComparisonColumn::Motor && column != ComparisonColumn::Family &&
         column != ComparisonColumn::Verdict && column != ComparisonColumn::Failed;
}

// The verdict's words say it; the colour only helps the eye down a long column.
const QColor kSuitableColour(0, 110, 0);
const QColor kNotSuitableColour(170, 0, 0);

}  // namespace

void ComparisonTableModel::ShowRows(const std::vector<ComparisonRow>* rows, bool rotary) {
  beginResetModel();
  rows_ = rows;
  // The headings depend on rotary_, so they are announced as changed only when the page kind
  // flips, for example when a linear page is followed by a rotary one.
  const bool headingsChange = rotary != rotary_;
  rotary_ = rotary;
  endResetModel();
  if (headingsChange) emit headerDataChanged(Qt::Horizontal, 0, kComparisonColumnCount - 1);
}

void ComparisonTableModel::SetLanguage(InterfaceLanguage language) {
  if (language == language_) return;
  language_ = language;
  emit headerDataChanged(Qt::Horizontal, 0, kComparisonColumnCount - 1);
  // index(0, 0) is invalid on an empty table, so cell changes are announced only when rows exist.
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, kComparisonColumnCount - 1));
}

int ComparisonTableModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || rows_ == nullptr) return 0;
  return static_cast<int>(rows_->size());
}

int ComparisonTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kComparisonColumnCount;
}

QVariant ComparisonTableModel::data(const QModelIndex& index, int role) const {
  // With no rows, rowCount() is 0, so this check also keeps Row() from dereferencing a null rows_.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto column = static_cast<ComparisonColumn>(index.column());
  const ComparisonRow& row = Row(index.row());
  switch (role) {
    case Qt::DisplayRole: return ToQString(ComparisonCellText(row, column, language_));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignVCenter |
                                 (IsNumberColumn(column) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole:
      if (column != ComparisonColumn::Verdict) return {};
      return QBrush(row.suitable ? kSuitableColour : kNotSuitableColour);
    default: return {};
  }
}

QVariant ComparisonTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  // Vertical headings and sections outside the columns fall back to the base class.
  if (orientation != Qt::Horizontal || section < 0 || section >= kComparisonColumnCount)
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole) {
    // The unit on a line of its own keeps the numeric columns narrow.
    return ToQString(ComparisonHeading(static_cast<ComparisonColumn>(section), language_, rotary_))
        .replace(QStringLiteral(" ("), QStringLiteral("\n("));
  }
  return {};
}

}  // namespace zolt
